#pragma once

#include <vector>

#include "platform/math.h"

namespace morvane {

struct CurveKey {
  float time = 0;
  Vec3 value;
};

enum class CurveShape {
  Linear,
  /// Eases out of the first key and into the last, and never overshoots one.
  Smooth,
  /// Smooth, and runs on from the last key into the first, which must have the same value.
  Cyclic,
};

/// A value over time, through keys in rising order. Before the first and after the last it rests.
struct Curve {
  std::vector<CurveKey> keys;
  CurveShape shape = CurveShape::Smooth;

  bool IsEmpty() const { return keys.empty(); }
  /// `fallback` is the value of an empty curve.
  Vec3 At(float time, Vec3 fallback = {}) const;
};

}  // namespace morvane
