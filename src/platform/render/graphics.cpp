/*
 * Ties the game's stage and overlay to a painter that is made, along with the window, when a
 * picture is first needed. DrawFrame and Capture refill the overlay, paint and keep the
 * statistics.
 */
#include "platform/render/graphics.h"

#include "platform/render/gl/frame_painter.h"
#include "platform/render/window.h"

namespace morvane {
namespace {

Image PaintSoftDot() {
  constexpr int kSize = 32;
  Image dot(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Maps pixel centres to -1..1. Pixel (15, 15) has radius 0.04 and is opaque; corner (0, 0)
      // has 1.37 and is transparent.
      const float radius = glm::length((Vec2(x, y) + 0.5f) * (2.0f / kSize) - 1.0f);
      dot.At(x, y) = ToPixel({1, 1, 1, 1 - glm::smoothstep(0.15f, 0.97f, radius)});
    }
  }
  return dot;
}

}  // namespace

Graphics::Graphics() : softDot_(Texture::Create(PaintSoftDot())) {}

// Defined here, where FramePainter is a complete type, as unique_ptr needs to delete it.
Graphics::~Graphics() = default;

void Graphics::DrawFrame() {
  // A dry run asks for the first screen's pictures, which are then decoded while the window opens.
  if (!painter_) FillOverlay();
  stats_ = Painter().Paint(FillOverlay(), Pace::Running);
  Window::Get().Present();
}

Image Graphics::Capture() {
  stats_ = Painter().Paint(FillOverlay(), Pace::Still);
  return Painter().ReadScreen();
}

Image Graphics::Capture(const Texture& target) {
  return Painter().PaintAndRead(target);
}

void Graphics::Finish() {
  if (painter_) painter_->Finish();
}

FramePainter& Graphics::Painter() {
  if (!painter_) {
    Window::Get().Open();
    painter_ = std::make_unique<FramePainter>(stage);
  }
  return *painter_;
}

// Listeners run twice for the first frame, because of the dry run in DrawFrame.
const Overlay& Graphics::FillOverlay() {
  overlay_.Clear();
  drawOverlay.Raise(overlay_);
  return overlay_;
}

}  // namespace morvane
