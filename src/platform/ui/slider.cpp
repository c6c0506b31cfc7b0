/*
 * Turns a touch's place along the width into a value, and after each frame shows the value through
 * the fill and the knob.
 */
#include "platform/ui/slider.h"

#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"

namespace morvane {

void Slider::SetValue(float value) {
  value = glm::clamp(value, min, max);
  // The new value is stored before the event, so listeners that call Value() already see it.
  if (std::exchange(value_, value) != value) changed.Raise(value);
}

void Slider::OnTouchMove(const Touch& touch) {
  const Box2 box = Owner().Get<UiRect>().LocalBox();
  SetValue(glm::mix(min, max, (touch.position.x - box.min.x) / box.Size().x));
}

void Slider::OnAfterFrame() {
  const float share = glm::clamp((value_ - min) / (max - min), 0.0f, 1.0f);
  if (fill) fill->fillAmount = share;
  if (knob) knob->anchorMin.x = knob->anchorMax.x = share;
}

}  // namespace morvane
