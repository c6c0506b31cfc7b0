#pragma once

#include "platform/render/gl/gl_objects.h"

namespace morvane {

class SpotLight;

/// Fills what nothing solid has covered with the sky's panorama.
class SkyPass {
 public:
  SkyPass();
  /// Returns the number of triangles.
  int Draw() const;

 private:
  GlProgram program_;
  GlTexture panorama_;
};

/// Brightens a finished view within a spot light's cone, finding each pixel's place from its depth.
/// The surfaces' shaders thus pay nothing for a light that is mostly off.
class SpotLightPass {
 public:
  SpotLightPass();
  void Draw(const SpotLight& light, const Canvas& canvas, const Mat4& viewProjection) const;

 private:
  GlProgram program_;
};

/// Copies a canvas into the bound framebuffer, smoothing the steps of its edges (FXAA).
class SmoothingPass {
 public:
  SmoothingPass();
  void DrawToScreen(const Canvas& source) const;
  /// As textures are: the top row first, and not premultiplied.
  void DrawToTexture(const Canvas& source) const;

 private:
  GlProgram toScreen_;
  GlProgram toTexture_;
};

}  // namespace morvane
