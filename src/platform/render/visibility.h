#pragma once

#include <vector>

#include "platform/render/draw_queue.h"
#include "platform/render/frustum.h"
#include "platform/render/occluder.h"
#include "platform/render/stage.h"

namespace morvane {

class Camera;
class Renderer;

/// What one camera can see of the rooms and of the outdoors. Sight spreads from the space that the
/// camera is in through the openings, each of which narrows it to its own part of the picture; and
/// what the occluders hide is not seen.
class Visibility {
 public:
  Visibility(const Camera& camera, Stage& stage);

  bool SeesOutdoors() const { return spaces_[kOutdoors].IsSeen(); }
  bool Sees(const Renderer& renderer, const Bounds& bounds) const;
  IndoorLight LightAt(Vec3 point) const;

 private:
  static constexpr int kOutdoors = 0;

  /// One direction of an opening.
  struct Passage {
    Bounds bounds;
    int leadsTo;
    bool isClear;
  };

  struct Space {
    const Room* room = nullptr;
    Bounds bounds;
    std::vector<Passage> passages;
    ViewRect seenThrough{Vec2(kInfinity), Vec2(-kInfinity)};

    bool IsSeen() const { return !seenThrough.IsEmpty(); }
  };

  /// A box that is seen, and the part of the view through which it is.
  struct SeenRegion {
    Bounds bounds;
    Frustum frustum;
  };

  void AddPassages(int index);
  void Look(int index, const ViewRect& rect);
  void ListSeenRegions();
  bool IsIndoors(Vec3 point) const;
  bool IsInSeenSpace(const Renderer& renderer, const Bounds& bounds) const;

  Vec3 eye_;
  Mat4 viewProjection_;
  Frustum whole_;
  Frustum outdoors_;
  std::vector<Space> spaces_;
  std::vector<SeenRegion> seenRooms_;
  /// A closed door is seen from a room that it does not stand in.
  std::vector<Bounds> seenOpenings_;
  OcclusionMap occlusion_;
};

}  // namespace morvane
