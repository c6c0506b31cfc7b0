#pragma once

#include <string>
#include <vector>

#include "platform/scene/event.h"
#include "platform/ui/control.h"
#include "platform/ui/geometry.h"
#include "platform/ui/picture.h"

namespace morvane {

class LineRenderer;
class MapItem;
class UiRect;

/// A map of the world from above, with north (+z) up, the icons of its MapItems and a route. Small,
/// it follows and turns with a target. Full screen, it stands still, can be dragged and zoomed, and
/// its icons can be tapped, and one of them can be marked. One view serves both: it moves between
/// two frames.
class Minimap : public Component {
 public:
  static constexpr float kMostZoom = 6;

  struct Ground {
    Picture picture;
    /// The x and z that the picture covers.
    Box2 area;
    /// What lies beyond it.
    Color surround = kBlack;
  };

  /// The view becomes the first child of whichever frame is in use. `fullScreen` is switched on
  /// and off with the full-screen map.
  Minimap(const Ground& ground, Object& smallFrame, Object& fullScreen);

  bool IsFullScreen() const { return isFullScreen_; }
  /// Raises `resized` if that is a change.
  void SetFullScreen(bool isFullScreen);
  /// Of the full-screen map: at 1 the whole ground is in view. It opens halfway between the target
  /// and the marked item.
  float Zoom() const { return zoom_; }
  void SetZoom(float zoom) { zoom_ = glm::clamp(zoom, 1.0f, kMostZoom); }
  /// The zoom that the map has until it is changed, and comes back to.
  float UsualZoom() const { return usualZoom_; }
  void SetUsualZoom(float zoom);

  /// Shows the item with that `info` larger, on top and on a halo on the full-screen map, until
  /// another is marked. Nothing is marked for an empty or unknown `info`.
  void Mark(const std::string& info);
  /// Moves the full-screen map by that many units.
  void Pan(Vec2 by) { centre_ -= by / scale_; }
  /// Moves the full-screen map so that the item with this icon lies in the middle, or as near as
  /// the ground's edge allows.
  void Reveal(const Object& icon);

  /// From the world to the space of the view, whose origin is its middle.
  Vec2 ToView(Vec3 position) const;

  void OnAfterFrame() override;

  // For MapItem.
  Object& Icons() const { return *icons_; }
  void Add(MapItem& item);
  void Remove(const MapItem& item);

  /// What the small map is centred on and turns with.
  Handle<Object> target;
  /// The metres that the small map is across.
  float range = 150;
  /// The units that the full-screen map keeps free around the ground, for pins near its edge.
  float margin = 0;
  /// Optional: a line through points of the world, drawn while its object is active.
  Handle<LineRenderer> route;
  Color routeInk = kBlack;

  Event<bool> resized;
  /// With the item's `info`.
  Event<std::string> itemTapped;

 private:
  Vec2 Opening() const;
  void Aim(Vec2 viewSize);
  void PlaceIcon(const MapItem& item, Vec2 viewSize) const;
  /// Lays the icons in their order, the marked one last.
  void Restack() const;

  Box2 area_;
  Handle<Object> smallFrame_;
  Handle<Object> fullScreen_;
  Handle<Object> view_;
  Handle<Object> ground_;
  Handle<Object> icons_;
  Handle<Object> halo_;
  std::vector<MapItem*> items_;
  const MapItem* marked_ = nullptr;

  bool isFullScreen_ = false;
  float zoom_ = 1;
  float usualZoom_ = 1;
  /// The x and z in the middle, the units for a metre, and the heading that points up.
  Vec2 centre_;
  float scale_ = 1;
  float heading_ = 0;
};

}  // namespace morvane
