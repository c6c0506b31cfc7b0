#pragma once

#include "platform/render/gl/uploads.h"
#include "platform/render/overlay.h"

namespace morvane {

/// Blends an Overlay over the bound framebuffer.
class OverlayPainter {
 public:
  explicit OverlayPainter(Uploads& uploads);

  void Draw(const Overlay& overlay, Size2 screen);

 private:
  Uploads& uploads_;
  GlProgram plain_;
  GlProgram textured_;
  GlVertexArray vertexArray_;
  GlBuffer vertices_;
  GlBuffer indices_;
};

}  // namespace morvane
