#pragma once

#include <functional>
#include <vector>

#include "platform/math.h"
#include "platform/scene/component.h"

namespace morvane {

class Room;

/// A doorway, a stairwell or a window through which one can see. One of its two rooms lists it.
struct RoomOpening {
  /// Around the hole, relative to the listing room's object.
  Bounds bounds;
  /// Empty leads outdoors.
  Handle<Room> leadsTo;
  /// For an opening that leads outdoors: from how far away one can see in. Leave it 0 for a
  /// window whose pane is opaque from the street.
  float seenInFrom = 0;
  /// For a door; one that is not set is always open.
  std::function<bool()> isOpen;
};

/// A box of indoor space. It lights the things that move through it, and it saves drawing: what
/// stands in a room is drawn only when the camera is in that room or sees it through a chain of
/// openings, and from indoors the same goes for the outdoors. Things belong to a room by where
/// they are, not by their place in the tree; Shading::Outdoor always belongs outdoors too.
class Room : public Component {
 public:
  /// Relative to the object, which may be turned by quarter turns. Let it reach to the middle of
  /// the walls, floor and ceiling, so that neighbours touch.
  Bounds bounds;
  /// What lights people, doors and loot here, in place of the sky.
  Vec3 light{0.78f, 0.72f, 0.64f};
  std::vector<RoomOpening> openings;

  Bounds WorldBounds() const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace morvane
