/*
 * Draws the overlay's batches into the bound framebuffer in the order given, since each blends
 * with those beneath it. Draw uploads all vertices and indices afresh, then switches between two
 * programs built from one source, with and without a texture. Nothing is touched when there are no
 * indices.
 */
#include "platform/render/gl/overlay_painter.h"

#include <cstddef>

namespace morvane {
namespace {

// Pixels count from the top left: on a screen of 800 by 600, (0, 0) becomes (-1, 1) and (800, 600)
// becomes (1, -1).
constexpr std::string_view kVertex = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 screenSize;
out vec2 point;
out vec4 shade;

void main() {
  gl_Position = vec4((position / screenSize * 2.0 - 1.0) * vec2(1.0, -1.0), 0.0, 1.0);
  point = uv;
  shade = color;
}
)";

// Multiplying by alpha comes last, because the blending of DrawState expects premultiplied
// colours.
constexpr std::string_view kFragment = R"(
uniform sampler2D picture;
in vec2 point;
in vec4 shade;
out vec4 pixel;

void main() {
  pixel = shade;
#ifdef TEXTURED
  pixel *= texture(picture, point);
#endif
  pixel.rgb *= pixel.a;
}
)";

void Clip(const PixelRect& rect, Size2 screen) {
  const Size2 min = glm::clamp(glm::round(rect.min), Vec2(0), Vec2(screen));
  const Size2 max = glm::clamp(glm::round(rect.max), Vec2(min), Vec2(screen));
  // Scissor rows count from the bottom: 10 to 50 of 600 starts at 550 with a height of 40.
  // Clamping max to at least min avoids a negative size, which OpenGL rejects.
  glScissor(min.x, screen.y - max.y, max.x - min.x, max.y - min.y);
}

}  // namespace

OverlayPainter::OverlayPainter(Uploads& uploads)
    : uploads_(uploads),
      plain_(kVertex, kFragment),
      textured_(kVertex, kFragment, "#define TEXTURED\n") {
  constexpr size_t kStride = sizeof(OverlayVertex);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  // The vertex array remembers this binding but not that of GL_ARRAY_BUFFER, so Draw binds only
  // vertices_ again.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  SetAttribute(0, {2, GL_FLOAT, false}, kStride, offsetof(OverlayVertex, position));
  SetAttribute(1, {2, GL_FLOAT, false}, kStride, offsetof(OverlayVertex, uv));
  SetAttribute(2, {4, GL_UNSIGNED_BYTE, true}, kStride, offsetof(OverlayVertex, color));
}

void OverlayPainter::Draw(const Overlay& overlay, Size2 screen) {
  const std::span vertices = overlay.Vertices();
  const std::span indices = overlay.Indices();
  if (indices.empty()) return;
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);
  for (const GlProgram* program : {&plain_, &textured_}) {
    program->Use();
    glUniform2f(program->Uniform("screenSize"), screen.x, screen.y);
  }

  DrawState{.blends = true}.Apply();
  glEnable(GL_SCISSOR_TEST);
  for (const Overlay::Batch& batch : overlay.Batches()) {
    (batch.texture ? textured_ : plain_).Use();
    if (batch.texture) uploads_.Bind(*batch.texture, TextureUnit::Picture);
    Clip(batch.clip.value_or(PixelRect{.max = screen}), screen);
    glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(batch.firstIndex * sizeof(uint32_t)));
  }
  // Left on, the scissor would also cut later clears and draws.
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace morvane
