/*
 * Runs the three alarms and sends the police for each. The jewellery alarm dispatches at once, the
 * bank alarm after a head start, and the market and garage alarm at a set point of a countdown
 * that the player can see. The bank and the countdown are routines that share the camera light,
 * and their state is kept in alarms_ so that repeated calls can be told from new ones.
 */
#include <fmt/core.h>

#include "core/level_manager.h"
#include "core/referance_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/ui_text.h"

namespace morvane {
namespace {

constexpr int kPoliceComingHint = 51;

}  // namespace

void LevelManager::CallPoliceForJewLary(Vec3 pos) {
  constexpr float kSecondDispatch = 10;
  constexpr float kRingsFor = 30;
  // Earlier dispatches are dropped first, so that only these two remain. Both carry the place he
  // is in now, even if he has left it when the second goes out.
  CancelDispatches();
  Dispatch(pos, 0, PlayerInHouseNumber);
  Dispatch(pos, kSecondDispatch, PlayerInHouseNumber);
  Refs().alramJewlary->Play();
  CallLater("StopJewLary", kRingsFor, [] { Refs().alramJewlary->Stop(); });
  ShowInstruction(kPoliceComingHint);
}

void LevelManager::CallPoilceForBank(Vec3 crimePos, int time) {
  // The flag turns further calls away until the police set out, so a crime noticed repeatedly
  // starts one routine.
  if (std::exchange(alarms_.isRunningCallPoilceForBank, true)) return;
  StartRoutine(startbankAlarm(crimePos, time));
}

Routine LevelManager::startbankAlarm(Vec3 crimePos, int time) {
  constexpr int kHeadStart = 30;
  constexpr int kChecks = 90;
  constexpr float kSecondsBetweenChecks = 2;
  constexpr float kLightReach = 50;
  const ReferanceManager& refs = Refs();
  refs.AlarmBank->Owner().SetActive(true);
  // The police leave 30 seconds before the time is up. A time of 40 waits 10 seconds, and a time
  // of 20 waits none.
  co_await Seconds(static_cast<float>(std::max(time - kHeadStart, 0)));

  alarms_.isRunningCallPoilceForBank = false;
  Dispatch(crimePos, 0, kBankHouseNumber);
  // For three minutes, 90 checks of 2 seconds, the light follows whether he is within 50 of the
  // crime.
  for (int check = 0; check < kChecks; ++check) {
    refs.camLigt->SetActive(glm::distance(refs.FPSplayer->Position(), crimePos) <= kLightReach);
    co_await Seconds(kSecondsBetweenChecks);
  }
  refs.camLigt->SetActive(false);
  refs.AlarmBank->Owner().SetActive(false);
}

void LevelManager::SendPoliceCallForMarkeet(Vec3 position, int TotalTime) {
  // A repeat with the same time leaves the running count alone. With 60 running, another 60 is
  // ignored, while a 30 replaces it and counts from 30.
  if (isalarmRunning && TotalTime == alarms_.lastSendTimeForAlarmTimmer) return;
  StopRoutine(alarms_.countdown);
  alarms_.lastSendTimeForAlarmTimmer = TotalTime;
  alarms_.countdown = StartRoutine(startTimer(position, TotalTime));
}

Routine LevelManager::startTimer(Vec3 pos, int totalTime) {
  // They set out in time to arrive as the count runs out.
  constexpr int kPoliceLeaveAt = 19;
  constexpr int kLightFrom = 30;
  isalarmRunning = true;
  ToggleAllarmSound(true);
  for (int left = totalTime; left > 0; --left) {
    ShowCountdown(left);
    if (left <= kLightFrom) {
      // Once he has been in range during the last 30 seconds this stays set, but the light also
      // needs him to be in the market.
      alarms_.canPlayLightanimation |= isPlayerInRangeOfSupperMarkeet;
      if (isPlayerInRangeOfSupperMarkeet) PlayLightAnimation(true);
      ToggleAllarmSound(true);
    }
    // Met once in a count: a total of 60 sends them after 41 seconds, and a total of 10 at its
    // first second. A total of 0 skips the loop and sends nobody.
    if (left == std::min(kPoliceLeaveAt, totalTime)) {
      CancelDispatches();
      Dispatch(pos, 0, PlayerInHouseNumber);
    }
    co_await Seconds(1);
  }
  Refs().InstructionPannel->SetActive(false);
  ToggleAllarmSound(false);
  PlayLightAnimation(false);
  isalarmRunning = false;
  isPlayerSuspectForSuperMarkeet = false;
  isPlayerSuspectForGarage = false;
}

void LevelManager::ShowCountdown(int secondsLeft) {
  Object& banner = *Refs().InstructionPannel;
  const bool concernsPlayer = (isPlayerInRangeOfGarage && isPlayerSuspectForGarage) ||
                              (isPlayerInRangeOfSupperMarkeet && isPlayerSuspectForSuperMarkeet);
  // Hints use the same banner, so it stays up for a hint, whose text is then left as it is.
  banner.SetActive(concernsPlayer || hints_.isInsutructionShowing);
  if (!concernsPlayer) return;
  banner.Child(0).Get<UiText>().text = fmt::format("Police will arrive in {} sec.", secondsLeft);
}

void LevelManager::ToggleAllarmSound(bool value) {
  const ReferanceManager& refs = Refs();
  const auto alarm = isPlayerInRangeOfSupperMarkeet ? refs.AlarmSuperMarkeet : refs.Alarm;
  if (alarm) alarm->Owner().SetActive(value);
}

void LevelManager::PlayLightAnimation(bool value) {
  // Only switching on has conditions; switching off always goes through.
  if (value && !(alarms_.canPlayLightanimation && isPlayerInMarkeet)) return;
  Refs().camLigt->SetActive(value);
}

}  // namespace morvane
