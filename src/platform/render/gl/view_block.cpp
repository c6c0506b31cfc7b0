/*
 * Builds the GLSL text that shaders share: the uniform block, then the daylight constants written
 * out as `const` values, so that C++ and the shaders use the same numbers.
 */
#include "platform/render/gl/view_block.h"

#include <fmt/format.h>

#include "platform/render/daylight.h"

namespace morvane {
namespace {

// Must match ViewBlock member for member. `shadowCentre`, `fogRate` and `aspect` fill one 16-byte
// slot; `sunlight` opens the next, which ViewBlock pads.
constexpr const char* kViewBlockSource = R"(
layout(std140) uniform View {
  mat4 viewProjection;
  mat4 worldToShadow;
  vec4 eye;
  vec4 eyeInClip;
  vec4 viewRight;
  vec4 viewUp;
  vec2 shadowCentre;
  float fogRate;
  float aspect;
  float sunlight;
};
)";

std::string Constant(std::string_view name, Vec3 value) {
  // `{:f}` keeps the decimal point, so 1 is written as 1.000000, a float literal.
  return fmt::format("const vec3 {} = vec3({:f}, {:f}, {:f});\n", name, value.x, value.y, value.z);
}

}  // namespace

const std::string& SharedShaderSource() {
  using namespace daylight;
  static const std::string source =
      kViewBlockSource + Constant("kToSun", kToSun) + Constant("kSunlight", kSunlight) +
      Constant("kSunlightIndoors", kSunlightIndoors) + Constant("kLightFromSky", kLightFromSky) +
      Constant("kLightFromGround", kLightFromGround) + Constant("kHaze", kHaze) +
      Constant("kMiddleSky", kMiddleSky) +
      fmt::format("const float kFogStart = {:f};\n", kFogStart);
  return source;
}

}  // namespace morvane
