/*
 * Evaluates a curve by finding the two keys around a time and blending between them, in a straight
 * line or along a cubic whose slopes come from TangentAt.
 */
#include "platform/animation/curve.h"

#include <algorithm>

namespace morvane {
namespace {

Vec3 SlopeAfter(const Curve& curve, int index) {
  const CurveKey& from = curve.keys[index];
  const CurveKey& to = curve.keys[index + 1];
  return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : Vec3();
}

/// The harmonic mean of the slopes on either side, or flat at a turning point.
Vec3 TangentAt(const Curve& curve, int index) {
  const int last = static_cast<int>(curve.keys.size()) - 1;
  const bool isEnd = index == 0 || index == last;
  // The two ends of a cyclic curve get the same tangent, from the last span and the first, so the
  // motion has no kink at the seam.
  if (isEnd && curve.shape != CurveShape::Cyclic) return {};
  const Vec3 before = SlopeAfter(curve, isEnd ? last - 1 : index - 1);
  const Vec3 after = SlopeAfter(curve, isEnd ? 0 : index);
  Vec3 tangent;
  for (int axis = 0; axis < 3; ++axis) {
    const float product = before[axis] * after[axis];
    // Slopes of 1 and 3 give 1.5; slopes of opposite sign leave 0.
    if (product > 0) tangent[axis] = 2 * product / (before[axis] + after[axis]);
  }
  return tangent;
}

}  // namespace

Vec3 Curve::At(float time, Vec3 fallback) const {
  if (keys.empty()) return fallback;
  // Finds the first key strictly later than `time`, so `span` is above 0 even where two keys share
  // a time.
  const auto next = std::ranges::upper_bound(keys, time, {}, &CurveKey::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;

  const int index = static_cast<int>(next - keys.begin()) - 1;
  const CurveKey& from = keys[index];
  const float span = next->time - from.time;
  const float done = (time - from.time) / span;
  if (shape == CurveShape::Linear) return glm::mix(from.value, next->value, done);

  // The bend vanishes at `done` 0 and 1, so the curve meets its keys exactly.
  const float left = 1 - done;
  const Vec3 bend = TangentAt(*this, index) * left - TangentAt(*this, index + 1) * done;
  return glm::mix(from.value, next->value, glm::smoothstep(0.0f, 1.0f, done)) +
         bend * (span * done * left);
}

}  // namespace morvane
