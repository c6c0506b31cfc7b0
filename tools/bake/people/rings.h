#pragma once

#include <vector>

#include "scenes/models/shape_builder.h"

namespace morvane {

/// A level ellipse of a torso, a limb or a head.
struct Ring {
  float height = 0;
  /// Across, and from front to back.
  Vec2 radii;
  SkinWeight skin;
  /// Of the band from this ring to the next.
  Surface surface;
  /// Its x and z.
  Vec2 centre;
};

using Rings = std::vector<Ring>;

void AddRings(ShapeBuilder& shapes, const Rings& rings, int sides);

/// The z of the front of rings that rise in height, at an x and a height.
float FrontOf(const Rings& rings, Vec2 point);

}  // namespace morvane
