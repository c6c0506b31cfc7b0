#pragma once

// The UI measures in units, of which the screen is at least 1280 by 720, with +y up.

#include "platform/math.h"

namespace morvane {

struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

/// An upright rectangle.
struct Box2 {
  Vec2 min;
  Vec2 max;

  static Box2 Around(Vec2 center, Vec2 size) {
    return {center - size / 2.0f, center + size / 2.0f};
  }

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.0f; }
  bool IsEmpty() const { return min.x >= max.x || min.y >= max.y; }
  bool Contains(Vec2 point) const { return glm::clamp(point, min, max) == point; }
  /// The point at that fraction of the width and the height.
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }

  Box2 Moved(Vec2 by) const { return {min + by, max + by}; }
  Box2 Inset(float by) const { return {min + by, max - by}; }
  Box2 Inset(Insets by) const {
    return {min + Vec2(by.left, by.bottom), max - Vec2(by.right, by.top)};
  }
  Box2 Overlap(const Box2& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max)};
  }
};

/// Moves, turns and scales points of the plane. `a * b` applies b first.
struct Transform2 {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  Vec2 operator*(Vec2 point) const { return origin + Turned(point); }
  Transform2 operator*(const Transform2& inner) const {
    return {Turned(inner.xAxis), Turned(inner.yAxis), *this * inner.origin};
  }
  /// The upright box around the transformed one.
  Box2 operator*(const Box2& box) const;

  Vec2 Turned(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
  /// The point that is taken to `point`; infinitely far away when the scale is zero.
  Vec2 Undo(Vec2 point) const;
};

/// Points of a rectangle, as fractions of its size.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kBottomRight{1, 0};
}  // namespace anchor

/// Where a rectangle lies in its parent's. It spans the two anchors, grown by `size`; its pivot,
/// about which it turns and scales, is moved by `position`. Make one with the functions below.
struct Layout {
  Vec2 anchorMin = anchor::kCenter;
  Vec2 anchorMax = anchor::kCenter;
  Vec2 pivot = anchor::kCenter;
  Vec2 position;
  Vec2 size;

  /// The same rectangle with another pivot.
  Layout PivotAt(Vec2 newPivot) const;
};

/// The rectangle's `corner` lies `offset` from the same corner of the parent:
/// `At(anchor::kTopRight, {-16, -16}, {64, 64})`.
Layout At(Vec2 corner, Vec2 offset, Vec2 size);
/// The rectangle's centre lies `offset` from that point of the parent.
Layout CenteredOn(Vec2 point, Vec2 offset, Vec2 size);
Layout Centered(Vec2 size, Vec2 offset = {});
Layout Fill(float margin = 0);
Layout Fill(Insets margins);
/// A strip as wide as the parent, less `margin` on both sides, `gap` away from its edge.
Layout AlongTop(float gap, float height, float margin = 0);
Layout AlongBottom(float gap, float height, float margin = 0);

/// Colours from top to bottom.
struct Gradient {
  Color top = kClear;
  Color bottom = top;

  Gradient operator*(Color tint) const { return {top * tint, bottom * tint}; }
};

}  // namespace morvane
