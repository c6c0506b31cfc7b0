/*
 * Converts between window pixels, which count down from the top, and UI units, which count up from
 * the bottom, and keeps the canvases sorted for drawing from the bottom one up.
 */
#include "platform/ui/ui.h"

#include "platform/render/graphics.h"
#include "platform/render/window.h"
#include "platform/ui/painter.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_resources.h"

namespace morvane {

Ui::Ui() : resources_(std::make_unique<UiResources>()) {
  Graphics::Get().drawOverlay.Add([this](Overlay& overlay) { Draw(overlay); });
}

Ui::~Ui() = default;

Box2 Ui::ScreenBox() const {
  return {{}, Vec2(Window::Get().Size()) / PixelsPerUnit()};
}

float Ui::PixelsPerUnit() const {
  // A window of 2400 by 1080 gives 1.875 and 1.5; the smaller makes the screen 1600 by 720 units.
  // At least one pixel is assumed, so the scale is never 0 to divide by.
  const Vec2 scales = Vec2(glm::max(Window::Get().Size(), 1)) / kReferenceSize;
  return std::min(scales.x, scales.y);
}

Vec2 Ui::ToPixels(Vec2 point) const {
  return Vec2(point.x, ScreenBox().max.y - point.y) * PixelsPerUnit();
}

Vec2 Ui::FromPixels(Vec2 pixel) const {
  return Vec2(pixel.x, Window::Get().Size().y - pixel.y) / PixelsPerUnit();
}

void Ui::Add(Canvas& canvas) {
  // Among equal orders the canvas added last lies on top.
  canvases_.insert(std::ranges::upper_bound(canvases_, canvas.Order(), {}, &Canvas::Order),
                   &canvas);
}

void Ui::Remove(const Canvas& canvas) {
  std::erase(canvases_, &canvas);
}

void Ui::ReleaseUnusedPictures() {
  resources_->pictures.ReleaseUnused();
}

void Ui::Draw(Overlay& overlay) {
  const float scale = PixelsPerUnit();
  if (std::exchange(resources_->atlasScale, scale) != scale) resources_->atlas = {};
  Painter painter(overlay, *resources_, ScreenBox(), scale);
  for (const Canvas* canvas : canvases_) painter.DrawTree(canvas->Owner(), ScreenBox());
}

}  // namespace morvane
