#pragma once

#include "scenes/models/triangle_tree.h"

namespace morvane {

struct OcclusionSettings {
  /// Nothing farther away darkens a point: about 3 m for buildings, 0.6 for cars, 0.25 for people.
  float reach = 3;
  int rayCount = 40;
  /// How much of the darkening to keep.
  float strength = 1;
  /// The openness of the deepest corner.
  float darkest = 0.2f;
};

/// The `index`th of `count` directions spread over the side that `normal` points to, thickest
/// where light counts most.
Vec3 HemisphereDirection(Vec3 normal, int index, int count);

/// The share of the surrounding light that reaches a point of a surface, from `darkest` to 1.
float MeasureOpenness(const TriangleTree& occluders, Vec3 point, Vec3 normal,
                      const OcclusionSettings& settings);

}  // namespace morvane
