/*
 * Counts the holds on a control, so that a finger and a key together raise one press and one
 * release, and turns a button's touches and keys into clicks.
 */
#include "platform/ui/control.h"

#include "platform/scene/clock.h"
#include "platform/ui/ui_rect.h"

namespace morvane {

void Control::Grab() {
  if (++holders_ == 1) pressed.Raise();
}

void Control::LetGo() {
  if (--holders_ == 0) released.Raise();
}

bool Button::WentDown() const {
  return pressFrame_ == Clock::Get().Frame();
}

void Button::OnTouchBegin(const Touch& /*touch*/) {
  pressFrame_ = Clock::Get().Frame();
}

void Button::OnTouchEnd(bool isTap) {
  if (isTap) clicked.Raise();
}

void Button::OnKey(Key /*key*/) {
  pressFrame_ = Clock::Get().Frame();
  clicked.Raise();
}

void Button::OnAfterFrame() {
  constexpr float kSinkSeconds = 0.06f;
  UiRect::Flourish& flourish = Owner().Get<UiRect>().flourish;
  // The full way takes 0.06 seconds whatever the sink: with a sink of 6, a frame of 0.02 seconds
  // moves 2.
  const float step = sink * Clock::Get().RealDelta() / kSinkSeconds;
  flourish.offset.y = MoveTowards(flourish.offset.y, IsHeld() ? -sink : 0, step);
  flourish.isGreyed = greysOut && !interactable;
}

}  // namespace morvane
