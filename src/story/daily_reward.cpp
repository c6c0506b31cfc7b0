/*
 * Runs the reward chest: a routine looks at the clock once a second and shows either the time left
 * or a grown, wobbling chest. A tap opens the timer panel or, when the wait is over, the reward
 * panel, whose claim button pays out, draws the next amount and records the time. The amount and
 * the time of the claim are kept in Preferences, so the wait goes on between sessions. After a
 * claim, Celebrate closes the panel, restarts the countdown and notes a reminder time.
 */
#include "story/daily_reward.h"

#include <fmt/chrono.h>

#include <cstdint>

#include "core/audio_manager.h"
#include "core/effects/spring.h"
#include "core/game_manager.h"
#include "core/home_screen.h"
#include "core/money.h"
#include "platform/animation/tween.h"
#include "platform/scene/clock.h"
#include "platform/scene/random.h"
#include "platform/storage/preferences.h"
#include "platform/ui/control.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "services/ads.h"
#include "services/events.h"

namespace morvane {
namespace {

using namespace std::chrono_literals;
using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

constexpr std::string_view kRewardKey = "CurrentReward";
constexpr std::string_view kClaimDayKey = "dealyRew_Date";
constexpr std::string_view kClaimHourKey = "dealyRew_hour";
constexpr std::string_view kClaimMinuteKey = "dealyRew_min";

constexpr hours kRefillTime = 3h;
constexpr float kFillPerSecond = 0.00009f;
constexpr float kClaimGuardSeconds = 60;
/// The card rises by this much as it comes in.
constexpr float kCardRise = 100;

int DrawReward() {
  // Int leaves out its upper bound, so the draw is 2 to 6 and the amount 200 to 600. It is saved
  // at once, so that the amount shown on the timer panel is still the one paid after a restart.
  const int amount = 100 * Random::Get().Int(2, 7);
  Preferences::Get().Set(kRewardKey, amount);
  return amount;
}

bool IsAnotherDay() {
  return WallClock::Get().LocalNow().day != Preferences::Get().Int(kClaimDayKey);
}

/// On the day of the claim.
seconds TimeSinceClaim() {
  // The seconds of the claim are not stored, so time runs from the start of its minute: a claim at
  // 14:20:45, seen at 15:05:10, gives 1 h + 5 min - 20 min + 10 s, or 45:10. After midnight the
  // result can be negative, which is why CountDown asks IsAnotherDay as well.
  const LocalTime now = WallClock::Get().LocalNow();
  return hours(now.hour) - hours(Preferences::Get().Int(kClaimHourKey)) + minutes(now.minute) -
         minutes(Preferences::Get().Int(kClaimMinuteKey)) + seconds(now.second);
}

/// A tap is kinder than the countdown: it counts whole hours only.
bool IsReadyForTap() {
  // A claim at 10:50 can be followed by another from 13:00, as 13 - 10 is 3, though the countdown
  // still shows 00:50:00.
  const hours passed =
      hours(WallClock::Get().LocalNow().hour) - hours(Preferences::Get().Int(kClaimHourKey));
  return passed >= kRefillTime || IsAnotherDay();
}

void RecordClaim() {
  // Asked before the new day is stored; afterwards it would be false and DailyChecking would not
  // go up.
  if (IsAnotherDay()) Preferences::Get().Add("DailyChecking", 1);
  const LocalTime now = WallClock::Get().LocalNow();
  Preferences::Get().Set(kClaimDayKey, now.day);
  Preferences::Get().Set(kClaimHourKey, now.hour);
  Preferences::Get().Set(kClaimMinuteKey, now.minute);
}

/// Tomorrow evening.
LocalTime NextReminderTime(LocalTime now) {
  constexpr int kFirstEveningHour = 20;
  constexpr int kLastHour = 23;
  ++now.day;
  // Hour 23 goes back to 20, hours 20 to 22 stay, and an earlier hour becomes 19, 20 or 21. The
  // result is thus after noon, as NoteReminderTime needs when it takes 12 off and writes "PM".
  if (now.hour == kLastHour) {
    now.hour = kFirstEveningHour;
  } else if (now.hour < kFirstEveningHour) {
    now.hour = Random::Get().Int(kFirstEveningHour - 1, kFirstEveningHour + 2);
  }
  // The round trip turns a day past the end of the month into a real date in the next one.
  return LocalTime::From(now.ToWallTime());
}

/// Notes a good time to remind the player of the chest, once the last one noted has passed.
void NoteReminderTime() {
  constexpr int kNoon = 12;
  Preferences& preferences = Preferences::Get();
  const LocalTime now = WallClock::Get().LocalNow();
  const bool isAfterNoon = preferences.Text("DaliyRewardAmPm") == "PM";
  // Day and hour compare as a pair, day first: with 8 PM on the 15th noted, 19:00 on that day
  // still returns early and 20:00 notes a new time. The wider type keeps a large stored hour from
  // overflowing when 12 is added.
  const std::pair<int, std::int64_t> noted(
      preferences.Int("DaliyRewardDate"),
      std::int64_t{preferences.Int("DaliyRewardHour")} + (isAfterNoon ? kNoon : 0));
  if (std::pair<int, std::int64_t>(now.day, now.hour) < noted) return;

  const LocalTime next = NextReminderTime(now);
  preferences.Add("Number", 1);
  preferences.Set("DaliyRewardDate", next.day);
  preferences.Set("DaliyRewardHour", next.hour - kNoon);
  preferences.Set("DaliyRewardmin", next.minute);
  preferences.Set("DaliyRewardAmPm", "PM");
}

void Flatten(Object& object) {
  StopTweens(object);
  object.SetLocalScale({0, 0, 1});
}

}  // namespace

void Dailyreward::OnEnable() {
  rewardAmount_ = Preferences::Get().Int(kRewardKey);
  if (rewardAmount_ == 0) rewardAmount_ = DrawReward();
}

void Dailyreward::OnStart() {
  // The rest pose has to be read before the countdown starts, since its first pass may already
  // grow the chest.
  restScaleOfChest_ = Rewardbtn.chest->LocalScale().x;
  restHeightOfChest_ = Rewardbtn.chest->LocalPosition().y;
  FinalposOfchest = {60, -60, 0};
  restHeightOfCard_ = Rewardpanel.card->LocalPosition().y;
  RestartCountdown();
}

void Dailyreward::ToggleItem(bool show) {
  for (const Handle<Object> item : toggleItems) {
    item->SetActive(show && (item->Name() != "load" || GameManager::Instance().loadBtnSate));
  }
}

void Dailyreward::RestartCountdown() {
  StopRoutine(countdown_);
  countdown_ = StartRoutine(CountDown());
}

Routine Dailyreward::CountDown() {
  while (true) {
    const seconds passed = TimeSinceClaim();
    const bool isReady = passed > kRefillTime || IsAnotherDay();
    // Acts on a change alone; otherwise the springs would start afresh every second.
    if (isReady != isChestGrown_) SetChestGrown(isReady);
    Rewardbtn.readyNote->SetActive(isReady);
    Rewardbtn.countdown->Owner().SetActive(!isReady);
    Rewardbtn.countdown->text = fmt::format("{:%H:%M:%S}", std::max(kRefillTime - passed, 0s));
    // After two hours the fill is 7200 * 0.00009 = 0.648. Three hours would give 0.972, so a ready
    // chest is set to 1 outright.
    Rewardbtn.progress->fillAmount = isReady ? 1 : std::max(0.0f, passed.count() * kFillPerSecond);
    co_await Seconds(1);
  }
}

void Dailyreward::SetChestGrown(bool isGrown) {
  isChestGrown_ = isGrown;
  Rewardbtn.wobble->SetEnabled(false);
  // The wobble starts from the pose that it finds, so it waits for the chest to have grown.
  SpringToScale(*Rewardbtn.chest, isGrown ? fullScale : restScaleOfChest_,
                [wobble = Rewardbtn.wobble, isGrown] { wobble->SetEnabled(isGrown); });
  SpringToHeight(*Rewardbtn.chest, isGrown ? FinalposOfchest.y : restHeightOfChest_);
}

void Dailyreward::OnrewardBtnClick() {
  PlayClickSound();
  events::Send("MM_Daily_Reward_Tapped");
  if (!IsReadyForTap()) return ToggleTimerPanel();
  ads::ShowRectangle();
  Rewardbtn.wobble->SetEnabled(false);
  DailyrewardBgPannel.root->SetActive(false);
  StartRoutine(PresentReward());
}

void Dailyreward::ToggleTimerPanel() {
  const TimerPanel& panel = DailyrewardBgPannel;
  const bool opens = !panel.root->IsActive();
  ads::HideRectangle();
  panel.root->SetActive(opens);
  ToggleItem(!opens);
  CancelCalls("ShowTimerCard");
  if (!opens) return;
  panel.amount->text = Coins(rewardAmount_);
  Flatten(*panel.card);
  CallLater("ShowTimerCard", kSpringSeconds,
            [card = panel.card] { SpringToScale(*card, kTimerCardScale); });
}

Routine Dailyreward::PresentReward() {
  const RewardPanel& panel = Rewardpanel;
  Object& claimButton = panel.claimButton->Owner();
  for (Object* part : {&*panel.card, &*panel.chest, &claimButton, &panel.amount->Owner()}) {
    Flatten(*part);
    part->SetActive(true);
  }
  panel.card->SetLocalPosition({panel.card->LocalPosition().x, restHeightOfCard_ - kCardRise, 0});
  panel.light->Owner().SetActive(false);
  panel.particles->SetActive(false);
  panel.claimButton->SetEnabled(false);
  panel.amount->text = Coins(rewardAmount_);
  ToggleItem(false);
  panel.root->SetActive(true);

  SpringToScale(*panel.card, 1);
  co_await Seconds(1);
  SpringToHeight(*panel.card, restHeightOfCard_);
  co_await Seconds(0.2f);
  SpringToScale(*panel.chest, 1, [wobble = panel.wobble] { wobble->SetEnabled(true); });
  co_await Seconds(2);
  SpringToScale(claimButton, 1);
  co_await Seconds(0.6f);
  // The button takes clicks after 1 + 0.2 + 2 + 0.6 = 3.8 seconds, when the reveal is done.
  panel.claimButton->SetEnabled(true);
}

void Dailyreward::onClameBtnclick() {
  PlayClickSound();
  ads::HideRectangle();
  events::Send("MM_Daily_Reward_Claimed");
  // Reads and clears the flag in one step, so further clicks within the next 60 seconds pay
  // nothing.
  if (!std::exchange(canGiveDailyReward_, false)) return;
  CallLater("openLoack", kClaimGuardSeconds, [this] { canGiveDailyReward_ = true; });

  Rewardpanel.claimButton->Owner().SetActive(false);
  HomeScreen::AddMoney(rewardAmount_);
  rewardAmount_ = DrawReward();
  Owner().Get<HomeScreen>().UpDateCredits();
  RecordClaim();
  StartRoutine(Celebrate());
}

Routine Dailyreward::Celebrate() {
  const RewardPanel& panel = Rewardpanel;
  const RoutineId pulse = StartRoutine(PulseLight());
  AudioManager::IfPresent(&AudioManager::PlayMoneyCountingSound);
  panel.particles->SetActive(true);
  co_await Seconds(0.1f);

  panel.wobble->SetEnabled(false);
  panel.chest->SetActive(false);
  panel.light->Owner().SetActive(true);
  SpringToScale(panel.amount->Owner(), 1);
  co_await Seconds(3);

  StopRoutine(pulse);
  panel.root->SetActive(false);
  ToggleItem(true);
  RestartCountdown();
  NoteReminderTime();
}

Routine Dailyreward::PulseLight() {
  constexpr float kStep = 0.05f;
  constexpr float kDimmest = 0.5f;
  float& alpha = Rewardpanel.light->alpha = 0;
  for (bool isRising = true;; alpha += isRising ? kStep : -kStep) {
    // Alpha climbs from 0 to about 1, then swings between about 0.5 and 1. The bound is 1 while it
    // rises and 0.5 while it falls, so the direction holds until that end is reached.
    isRising = alpha < (isRising ? 1 : kDimmest);
    co_await Seconds(kStep);
  }
}

}  // namespace morvane
