#pragma once

#include <array>
#include <vector>

#include "platform/math.h"
#include "platform/scene/layer.h"

namespace morvane {

class Object;

/// What a navigation mesh is baked from.
struct NavSource {
  using Triangle = std::array<Vec3, 3>;

  struct Zone {
    Bounds bounds;
    int area = 0;
  };

  /// Adds the solid colliders on these layers in a tree, shown or hidden. What belongs to a
  /// Rigidbody can move, and is left out; what has a NavBarrier becomes one of the `barriers`.
  void AddScenery(const Object& tree, LayerMask layers);

  std::vector<Triangle> triangles;
  /// Ground outside all of them is the walkable area.
  std::vector<Zone> zones;
  std::vector<Bounds> barriers;
  /// Where there are doorways and stairs, which take a finer bake than open ground does.
  std::vector<Bounds> tightPlaces;
};

}  // namespace morvane
