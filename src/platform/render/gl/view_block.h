#pragma once

#include <string>

#include "platform/math.h"

namespace morvane {

/// What all the draws of one view share. It is laid out as the shaders' `View` block is.
struct ViewBlock {
  Mat4 viewProjection;
  /// To the shadow map's uv, which repeats, and its depth.
  Mat4 worldToShadow;
  Vec4 eye;
  /// `viewProjection * eye`.
  Vec4 eyeInClip;
  Vec4 right;
  Vec4 up;
  /// The uv on which the shadow map is centred; far off when the view has no shadows.
  Vec2 shadowCentre{1e6f};
  /// How much thicker the fog gets with each metre.
  float fogRate = 0;
  float aspect = 1;
  /// 1 while the sun shines, 0 while it is switched off.
  float sunlight = 1;
  float padding[3] = {};
};

/// The `View` block and the daylight's constants, with which every shader begins.
const std::string& SharedShaderSource();

}  // namespace morvane
