#pragma once

#include "platform/math.h"

namespace morvane {

class DataNode;

/// Where a point lies on the city's plan: x east, y north.
inline Vec2 OnPlan(Vec3 point) {
  return {point.x, point.z};
}
inline Vec3 AtHeight(Vec2 onPlan, float height) {
  return {onPlan.x, height, onPlan.y};
}

/// A rectangle of the city's plan.
struct Area {
  Vec2 min;
  Vec2 max;

  static Area Between(Vec2 corner, Vec2 opposite) {
    return {glm::min(corner, opposite), glm::max(corner, opposite)};
  }
  static Area Around(Vec2 centre, Vec2 size) {
    return {centre - size / 2.0f, centre + size / 2.0f};
  }
  /// Reads {"x": [from, to], "z": [from, to]}.
  static Area Read(const DataNode& node);

  Vec2 Center() const { return (min + max) / 2.0f; }
  Vec2 Size() const { return max - min; }
  Area Grown(float margin) const { return {min - margin, max + margin}; }
  Vec2 ClosestPoint(Vec2 point) const { return glm::clamp(point, min, max); }
  float DistanceTo(Vec2 point) const { return glm::distance(point, ClosestPoint(point)); }
  bool Contains(Vec2 point) const { return ClosestPoint(point) == point; }
  /// Areas that only touch do not overlap.
  bool Overlaps(const Area& other) const {
    constexpr float kSlack = 0.01f;
    return min.x + kSlack < other.max.x && other.min.x + kSlack < max.x &&
           min.y + kSlack < other.max.y && other.min.y + kSlack < max.y;
  }
};

}  // namespace morvane
