#pragma once

#include <array>

#include "platform/math.h"

namespace morvane {

/// A part of a camera's picture, from -1 to 1 each way.
struct ViewRect {
  Vec2 min{-1};
  Vec2 max{1};

  bool IsEmpty() const { return min.x >= max.x || min.y >= max.y; }
  ViewRect Within(const ViewRect& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max)};
  }
  ViewRect Around(const ViewRect& other) const {
    return {glm::min(min, other.min), glm::max(max, other.max)};
  }
  bool operator==(const ViewRect&) const = default;
};

/// The space that a camera sees, or sees through a part of its picture.
class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection, const ViewRect& rect = {});

  /// May also hold for a box that only comes near a corner.
  bool Touches(const Bounds& bounds) const;

 private:
  std::array<Vec4, 6> planes_;
};

/// The part of the picture that a box covers; it may reach beyond the picture's edges.
ViewRect ProjectBounds(const Mat4& viewProjection, const Bounds& bounds);

bool Overlap(const Bounds& first, const Bounds& second);

}  // namespace morvane
