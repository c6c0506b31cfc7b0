/*
 * Works out the blinking and the countdown from one elapsed time, zeroed whenever the alert is
 * enabled, so the two stay in step.
 */
#include "opponents/handle_police_light.h"

#include <fmt/core.h>

#include "core/referance_manager.h"
#include "platform/scene/clock.h"
#include "platform/ui/ui_text.h"

namespace morvane {

void HandlePoliceLight::OnEnable() {
  timeForBar = 0;
  Show();
}

void HandlePoliceLight::OnFrame() {
  timeForBar += Clock::Get().Delta();
  Show();
}

void HandlePoliceLight::Show() const {
  constexpr float kCountdown = 60;
  // At 7.4 seconds the whole second, 7, is odd: blue, with 52 left.
  const bool isRed = static_cast<int>(timeForBar) % 2 == 0;
  const int secondsLeft = static_cast<int>(std::max(kCountdown - timeForBar, 0.0f));
  Refs().policeLightBar->plate = isRed ? policeRedSprite : policeBlueSprite;
  Refs().policeTimerText->text = fmt::format("00:{} SEC", secondsLeft);
}

}  // namespace morvane
