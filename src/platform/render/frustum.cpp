/*
 * Tests boxes against what a camera sees and finds the part of its picture that they cover. Both
 * work in OpenGL clip space, where a visible point has x, y and z between -w and w. The ViewRect
 * from ProjectBounds has the form that the Frustum constructor takes to narrow its view.
 */
#include "platform/render/frustum.h"

#include <algorithm>

namespace morvane {

Frustum::Frustum(const Mat4& viewProjection, const ViewRect& rect) {
  const Mat4 rows = glm::transpose(viewProjection);
  planes_ = {rows[3] - rows[2],
             rows[0] - rect.min.x * rows[3],
             rect.max.x * rows[3] - rows[0],
             rows[1] - rect.min.y * rows[3],
             rect.max.y * rows[3] - rows[1],
             rows[3] + rows[2]};
}

bool Frustum::Touches(const Bounds& bounds) const {
  if (bounds.IsEmpty()) return false;
  const Vec3 centre = bounds.Center();
  const Vec3 half = bounds.max - centre;
  return std::ranges::all_of(planes_, [&](const Vec4& plane) {
    const Vec3 normal(plane);
    // This is the plane's value at the corner furthest along its normal; if even that is negative,
    // the whole box lies outside. Only the sign counts, so the planes need no normalising.
    return glm::dot(normal, centre) + glm::dot(glm::abs(normal), half) + plane.w >= 0;
  });
}

ViewRect ProjectBounds(const Mat4& viewProjection, const Bounds& bounds) {
  constexpr float kNearest = 0.01f;
  std::array<Vec4, 8> corners;
  for (int index = 0; index < 8; ++index) {
    const Vec3 pick(index & 1, index >> 1 & 1, index >> 2);
    corners[index] = viewProjection * Vec4(bounds.min + bounds.Size() * pick, 1);
  }

  // Starts inside out, so a box wholly behind the eye leaves a rect that IsEmpty.
  ViewRect rect{Vec2(kInfinity), Vec2(-kInfinity)};
  const auto add = [&](Vec4 clip) {
    rect = rect.Around({Vec2(clip) / clip.w, Vec2(clip) / clip.w});
  };
  for (int index = 0; index < 8; ++index) {
    const Vec4 corner = corners[index];
    if (corner.w < kNearest) continue;
    add(corner);
    // An edge that passes behind the eye counts up to where it does so.
    for (const int axis : {1, 2, 4}) {
      const Vec4 other = corners[index ^ axis];
      if (other.w >= kNearest) continue;
      // With w of 2.01 and -1.99 the mix is 0.5, which lands on w = 0.01, so add never divides by
      // zero.
      add(glm::mix(corner, other, (corner.w - kNearest) / (corner.w - other.w)));
    }
  }
  return rect;
}

bool Overlap(const Bounds& first, const Bounds& second) {
  return glm::all(glm::lessThanEqual(first.min, second.max)) &&
         glm::all(glm::lessThanEqual(second.min, first.max));
}

}  // namespace morvane
