/*
 * Reckons when a place is due for restocking, by comparing a stamp of day, hour and minute with
 * the local clock. SetTimer makes the stamp for the end of a wait, and TimeLeftInSeconds turns a
 * place's stored stamp into the seconds by which canRestoreHouse and ShowTimerValue judge.
 */
#include "loot/timer.h"

#include "core/referance_manager.h"
#include "platform/scene/clock.h"
#include "platform/storage/preferences.h"

namespace morvane {
namespace {

constexpr std::chrono::seconds kRestockWait = std::chrono::hours(24);

CustomDate StampOf(WallTime moment) {
  const LocalTime time = LocalTime::From(moment);
  return {time.day, time.hour, time.minute};
}

/// A stamp has no month, so one that lies further ahead than a wait can last is from a past month.
bool IsStillWaiting(double secondsLeft) {
  // Exactly 86400 seconds still count as waiting, while a stamp two days ahead gives 172800 and
  // does not.
  return secondsLeft > 0 && secondsLeft <= kRestockWait.count();
}

bool IsUntested(int house) {
  return Refs().houseRestoreData.at(house).TimersessionForRestore == 1;
}

}  // namespace

CustomDate Timer::GetCurrentTime() const {
  return StampOf(WallClock::Get().Now());
}

CustomDate Timer::SetTimer() const {
  return StampOf(WallClock::Get().Now() + kRestockWait);
}

CustomDate Timer::GetPreviousTimer(const std::string& name) const {
  const Preferences& preferences = Preferences::Get();
  return {preferences.Int(name + "Date"), preferences.Int(name + "Hour"),
          preferences.Int(name + "min")};
}

double Timer::TimeLeftInSeconds(int house) const {
  using namespace std::chrono;
  const CustomDate due = Refs().houseRestoreData.at(house).restoreTime;
  const LocalTime now = WallClock::Get().LocalNow();
  const auto lastDay = static_cast<unsigned>((year(now.year) / now.month / last).day());
  // 0 means no wait, so a date of 0 or a day that this month lacks holds nothing up.
  if (due.date <= 0 || due.date > static_cast<int>(lastDay)) return 0;
  return duration<double>(days(due.date - now.day) + hours(due.hour) - hours(now.hour) +
                          minutes(due.min) - minutes(now.minute))
      .count();
}

bool Timer::canRestoreHouse(int house) const {
  return IsUntested(house) && !IsStillWaiting(TimeLeftInSeconds(house));
}

std::string Timer::ShowTimerValue(int house) const {
  constexpr int kSecondsPerHour = 3600;
  const double left = TimeLeftInSeconds(house);
  if (!IsStillWaiting(left)) return IsUntested(house) ? "" : "1 hour";
  // With 5400 seconds left the division gives 1, and the text is "2 hour".
  return std::to_string(static_cast<int>(left) / kSecondsPerHour + 1) + " hour";
}

}  // namespace morvane
