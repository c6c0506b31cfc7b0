/*
 * Animates rectangles by recomputing their drawn scale or alpha after each frame, without touching
 * their layout.
 */
#include "scenes/screens/motion.h"

#include <cmath>

#include "platform/animation/tween.h"
#include "platform/input/input.h"
#include "platform/scene/clock.h"
#include "platform/ui/ui_rect.h"

namespace morvane {

void Pulse::OnAfterFrame() {
  // The phase runs from 0 to 1 in each period. The scale is 1 at its ends and 1 + swell_ halfway,
  // so 1.04 for a swell of 0.04.
  const float phase = std::fmod(Clock::Get().RealTime() / period_, 1.0);
  Owner().Get<UiRect>().flourish.scale = 1 + swell_ * (1 - std::cos(2 * kPi * phase)) / 2;
}

// Otherwise the rectangle would stay at whatever size it had just reached.
void Pulse::OnDisable() {
  Owner().Get<UiRect>().flourish.scale = 1;
}

void PopIn::OnAfterFrame() {
  constexpr float kGrowSeconds = 0.14f;
  constexpr float kSettleSeconds = 0.08f;
  constexpr float kSmallest = 0.9f;
  constexpr float kLargest = 1.03f;
  elapsed_ += Clock::Get().RealDelta();
  const float grown = glm::mix(kSmallest, kLargest, Eased(Ease::OutSine, elapsed_ / kGrowSeconds));
  const float settled = Eased(Ease::InOutSine, (elapsed_ - kGrowSeconds) / kSettleSeconds);
  Owner().Get<UiRect>().flourish.scale = glm::mix(grown, 1.0f, settled);
}

void ShownWithKeyboard::OnAfterFrame() {
  Owner().Get<UiRect>().alpha = Input::Get().UsesKeyboard() ? 1 : 0;
}

}  // namespace morvane
