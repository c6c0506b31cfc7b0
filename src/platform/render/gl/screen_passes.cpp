/*
 * Draws a sky, beams of light and a smoothed copy of a canvas, all without vertex buffers: the
 * shaders work out positions from gl_VertexID. A beam reads the depth of the scene and smoothing
 * reads its colours, so both come after what they are to affect. The sky and smoothing draw into
 * the bound framebuffer, while SpotLightPass binds the canvas it is given.
 */
#include "platform/render/gl/screen_passes.h"

#include <fmt/format.h>

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/sky_panorama.h"
#include "platform/render/spot_light.h"
#include "platform/scene/object.h"

namespace morvane {
namespace {

constexpr int kSkySlices = 48;
constexpr int kSkyRings = 6;

// Each instance is a slice of the dome, from pole to pole; the panorama covers its middle rings.
constexpr std::string_view kSkyVertex = R"(
out vec2 panoramaPoint;

void main() {
  int ring = gl_VertexID / 2 - 1;
  panoramaPoint = vec2(float(gl_InstanceID + (gl_VertexID & 1)) / SLICES, float(ring) / RINGS);
  float turn = panoramaPoint.x * 6.283185;
  float rise = ring < 0 ? -1.5708 : float(ring) > RINGS ? 1.5708 : panoramaPoint.y * ELEVATION;
  vec3 direction = vec3(sin(turn) * cos(rise), sin(rise), cos(turn) * cos(rise));
  gl_Position = (viewProjection * vec4(direction, 0.0)).xyww;
}
)";

constexpr std::string_view kSkyFragment = R"(
uniform sampler2D picture;
in vec2 panoramaPoint;
out vec4 pixel;

void main() { pixel = texture(picture, panoramaPoint); }
)";

// Vertices 0 to 3 give the corners (0, 0), (1, 0), (0, 1) and (1, 1) of a strip. TO_TEXTURE flips
// only the sampling, so the top row of the source becomes the first row of the target.
constexpr std::string_view kFullScreenVertex = R"(
out vec2 point;

void main() {
  point = vec2(gl_VertexID & 1, gl_VertexID >> 1);
  gl_Position = vec4(point * 2.0 - 1.0, 0.0, 1.0);
#ifdef TO_TEXTURE
  point.y = 1.0 - point.y;
#endif
}
)";

// Turns each pixel's depth back into a place as seen from the light, whose beam runs along +z. For
// a half angle of 30 degrees the edge has a cosine of 0.866, and the cone is at full strength from
// 0.946. Light fades evenly with distance: at 4 of a range of 10, 0.6 is left.
constexpr std::string_view kSpotLightFragment = R"(
uniform sampler2D picture;
uniform mat4 clipToLight;
uniform vec3 beamColor;
uniform vec2 rangeAndEdge;
in vec2 point;
out vec4 pixel;

void main() {
  vec4 place = clipToLight * vec4(vec3(point, texture(picture, point).r) * 2.0 - 1.0, 1.0);
  vec3 fromLight = place.xyz / place.w;
  float range = length(fromLight);
  float cone = smoothstep(rangeAndEdge.y, mix(rangeAndEdge.y, 1.0, 0.6), fromLight.z / range);
  pixel = vec4(beamColor * cone * max(1.0 - range / rangeAndEdge.x, 0.0), 0.0);
}
)";

// An edge runs across the change in brightness: with 0 in corners x and y and 1 in z and w, along
// is (1, 0) and further reaches 2 texels, but at 45 degrees only a third of one. The 1e-7 keeps an
// even patch from dividing by zero. TO_TEXTURE divides by alpha because a shader that later
// samples the texture, such as the overlay's, multiplies by it again.
constexpr std::string_view kSmoothingFragment = R"(
uniform sampler2D picture;
uniform vec2 texelSize;
in vec2 point;
out vec4 pixel;

vec4 Sample(vec2 offset) { return textureLod(picture, point + offset * texelSize, 0.0); }
float Luma(vec4 color) { return dot(color.rgb, vec3(0.299, 0.587, 0.114)); }

void main() {
  pixel = Sample(vec2(0.0));
  vec4 corners = vec4(Luma(Sample(vec2(-0.5, -0.5))), Luma(Sample(vec2(0.5, -0.5))),
                      Luma(Sample(vec2(-0.5, 0.5))), Luma(Sample(vec2(0.5, 0.5))));
  float darkest = min(Luma(pixel), min(min(corners.x, corners.y), min(corners.z, corners.w)));
  float lightest = max(Luma(pixel), max(max(corners.x, corners.y), max(corners.z, corners.w)));

  // Blur along the edge: further if it is nearly level or upright, unless that leaves the edge.
  vec2 along = vec2(dot(corners, vec4(-1, -1, 1, 1)), dot(corners, vec4(1, -1, 1, -1)));
  along *= inversesqrt(dot(along, along) + 1e-7);
  vec2 further = clamp(along / (min(abs(along.x), abs(along.y)) * 6.0 + 0.001), -1.0, 1.0) * 2.0;
  vec4 narrow = 0.5 * (Sample(along * -0.5) + Sample(along * 0.5));
  vec4 wide = 0.5 * narrow + 0.25 * (Sample(-further) + Sample(further));
  bool leavesEdge = Luma(wide) < darkest || Luma(wide) > lightest;
  if (lightest - darkest >= 0.035) pixel = leavesEdge ? narrow : wide;
#ifdef TO_TEXTURE
  pixel.rgb /= max(pixel.a, 0.004);
#else
  pixel.a = 1.0;
#endif
}
)";

void DrawFullScreen() {
  glBindVertexArray(0);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void Smooth(const GlProgram& program, const Canvas& source) {
  program.Use();
  // Neither blending nor a depth test, so the result replaces what the target held.
  DrawState{}.Apply();
  BindTexture(TextureUnit::Picture, source.ColorTexture());
  glUniform2fv(program.Uniform("texelSize"), 1, glm::value_ptr(1.0f / Vec2(source.Size())));
  DrawFullScreen();
}

}  // namespace

// GLSL ES does not turn integers into floats by itself, so the counts are written as 48.0 and 6.0.
SkyPass::SkyPass()
    : program_(kSkyVertex, kSkyFragment,
               fmt::format("#define SLICES {}.0\n#define RINGS {}.0\n#define ELEVATION {:f}\n",
                           kSkySlices, kSkyRings, kPanoramaElevation)) {
  const Image sky = PaintSkyPanorama();
  BindTexture(TextureUnit::Picture, panorama_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, sky.Width(), sky.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               sky.Pixels().data());
  // Towards the poles panoramaPoint.y leaves the range from 0 to 1, and clamping carries the
  // panorama's edge rows on to them.
  SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
}

int SkyPass::Draw() const {
  // Rows run from ring -1, the lower pole, to ring 7, the upper one: 9 rows of 2 vertices make 16
  // triangles a slice and 768 in all.
  constexpr int kVerticesInSlice = 2 * (kSkyRings + 3);
  program_.Use();
  // The shader sets z to w, which is depth 1, so the sky shows only where nothing nearer has
  // written depth. GL_LESS would fail against a depth cleared to 1.
  DrawState{.depthTest = GL_LEQUAL}.Apply();
  BindTexture(TextureUnit::Picture, panorama_);
  glBindVertexArray(0);
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, kVerticesInSlice, kSkySlices);
  return (kVerticesInSlice - 2) * kSkySlices;
}

SpotLightPass::SpotLightPass() : program_(kFullScreenVertex, kSpotLightFragment) {}

void SpotLightPass::Draw(const SpotLight& light, const Canvas& canvas,
                         const Mat4& viewProjection) const {
  // Made of position and rotation alone, so the light's space keeps the world's lengths and the
  // range needs no conversion.
  const Mat4 lightToWorld = ComposeMatrix(light.Owner().Position(), light.Owner().Rotation());
  const Mat4 clipToLight = glm::inverse(viewProjection * lightToWorld);
  program_.Use();
  glUniformMatrix4fv(program_.Uniform("clipToLight"), 1, GL_FALSE, glm::value_ptr(clipToLight));
  glUniform3fv(program_.Uniform("beamColor"), 1, glm::value_ptr(light.color * light.intensity));
  glUniform2f(program_.Uniform("rangeAndEdge"), light.range,
              std::cos(glm::radians(light.angle / 2)));

  // Sampling a depth texture that is attached to the bound framebuffer is undefined, so it is
  // detached first; Bind at the end brings it back for later draws.
  canvas.BindColorOnly();
  BindTexture(TextureUnit::Picture, canvas.DepthTexture());
  DrawState{.blends = true}.Apply();
  // Gives canvas * (1 + beam): a beam of 0.5 lifts 0.4 to 0.6, and black stays black. The shader's
  // alpha of 0 leaves the canvas's alpha alone. It has to follow Apply, which sets a blend
  // function of its own.
  glBlendFunc(GL_DST_COLOR, GL_ONE);
  DrawFullScreen();
  canvas.Bind();
}

SmoothingPass::SmoothingPass()
    : toScreen_(kFullScreenVertex, kSmoothingFragment),
      toTexture_(kFullScreenVertex, kSmoothingFragment, "#define TO_TEXTURE\n") {}

// The target must already be bound with its viewport set, and must not be the source itself.
void SmoothingPass::DrawToScreen(const Canvas& source) const {
  Smooth(toScreen_, source);
}

void SmoothingPass::DrawToTexture(const Canvas& source) const {
  Smooth(toTexture_, source);
}

}  // namespace morvane
