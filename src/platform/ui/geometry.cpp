/*
 * Carries boxes and points through a transform and back, and builds the layouts that place a
 * rectangle by its anchors. Most of the builders come down to CenteredOn or to anchors spread
 * along an edge.
 */
#include "platform/ui/geometry.h"

namespace morvane {

Box2 Transform2::operator*(const Box2& box) const {
  const Vec2 size = box.Size();
  // Absolute axes give the upright box around a turned one: 4 by 2 turned a quarter becomes 2 by
  // 4.
  return Box2::Around(*this * box.Center(), glm::abs(xAxis) * size.x + glm::abs(yAxis) * size.y);
}

Vec2 Transform2::Undo(Vec2 point) const {
  const auto cross = [](Vec2 left, Vec2 right) { return left.x * right.y - left.y * right.x; };
  const float area = cross(xAxis, yAxis);
  // Axes that span no area cannot be undone; the infinite point lies in no finite box.
  if (area == 0) return Vec2(kInfinity);
  return Vec2(cross(point - origin, yAxis), cross(xAxis, point - origin)) / area;
}

Layout Layout::PivotAt(Vec2 newPivot) const {
  // The position moves with the pivot, so the rectangle stays put: from 0.5 to 0 at width 100
  // shifts it by -50.
  return {anchorMin, anchorMax, newPivot, position + (newPivot - pivot) * size, size};
}

Layout At(Vec2 corner, Vec2 offset, Vec2 size) {
  // Pulls the centre inwards by half the size, so that a zero offset puts corner on corner.
  return CenteredOn(corner, offset + (anchor::kCenter - corner) * size, size);
}

Layout CenteredOn(Vec2 point, Vec2 offset, Vec2 size) {
  return {.anchorMin = point, .anchorMax = point, .position = offset, .size = size};
}

Layout Centered(Vec2 size, Vec2 offset) {
  return CenteredOn(anchor::kCenter, offset, size);
}

Layout Fill(float margin) {
  return Fill({margin, margin, margin, margin});
}

Layout Fill(Insets margins) {
  const Box2 edges = Box2().Inset(margins);
  return {.anchorMin = anchor::kBottomLeft,
          .anchorMax = anchor::kTopRight,
          .position = edges.Center(),
          .size = edges.Size()};
}

Layout AlongTop(float gap, float height, float margin) {
  // Across the spread anchors the width is relative to the parent's, hence -2 * margin. Gap 10 and
  // height 40 put the centre 30 below the top.
  return {.anchorMin = anchor::kTopLeft,
          .anchorMax = anchor::kTopRight,
          .position = {0, -gap - height / 2},
          .size = {-2 * margin, height}};
}

Layout AlongBottom(float gap, float height, float margin) {
  return {.anchorMin = anchor::kBottomLeft,
          .anchorMax = anchor::kBottomRight,
          .position = {0, gap + height / 2},
          .size = {-2 * margin, height}};
}

}  // namespace morvane
