/*
 * Draws stacks of ellipses as lofts and finds the front of such a stack, so that shapes can be
 * laid on what was drawn.
 */
#include "bake/people/rings.h"

#include <algorithm>

namespace morvane {

// Points start at the front, +z. A ring with no radius closes an end.
void AddRings(ShapeBuilder& shapes, const Rings& rings, int sides) {
  Loft loft{.surfaceAt = [&](int ring, int) { return rings[ring].surface; }};
  for (const Ring& ring : rings) {
    loft.skin.push_back(ring.skin);
    std::vector<Vec3>& points = loft.rings.emplace_back();
    for (int side = 0; side < sides; ++side) {
      const float angle = 2 * kPi * side / sides;
      const Vec2 point = ring.centre + ring.radii * Vec2(std::sin(angle), std::cos(angle));
      points.emplace_back(point.x, ring.height, point.y);
    }
  }
  shapes.AddLoft(loft);
}

float FrontOf(const Rings& rings, Vec2 point) {
  // Leaving out the first and last ring from the search guarantees a ring on either side; heights
  // beyond the ends extend the end bands. Needs two rings or more.
  const auto above =
      std::ranges::lower_bound(rings.begin() + 1, rings.end() - 1, point.y, {}, &Ring::height);
  const Ring& below = above[-1];
  const float share = (point.y - below.height) / (above->height - below.height);
  const Vec2 radii = glm::mix(below.radii, above->radii, share);
  const float aside = point.x / radii.x;
  // Follows the ellipse: 0.6 of the way aside leaves 0.8 of the depth. The floor avoids the root
  // of a negative number past the edge.
  return glm::mix(below.centre.y, above->centre.y, share) +
         radii.y * std::sqrt(std::max(0.02f, 1 - aside * aside));
}

}  // namespace morvane
