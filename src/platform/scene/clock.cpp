/*
 * Sums frame times into game time, real time and a store of time not yet stepped, which
 * TakeFixedStep uses up. Calendar conversions go through the C library in the local time zone.
 */
#include "platform/scene/clock.h"

#include <algorithm>
#include <array>
#include <ctime>

namespace morvane {
namespace {

constexpr int kCalendarBaseYear = 1900;

// The -1 lets mktime find out whether daylight saving applies.
std::tm ToCalendar(const LocalTime& time) {
  return {.tm_sec = time.second,
          .tm_min = time.minute,
          .tm_hour = time.hour,
          .tm_mday = time.day,
          .tm_mon = time.month - 1,
          .tm_year = time.year - kCalendarBaseYear,
          .tm_isdst = -1};
}

}  // namespace

float Clock::StepFraction() const {
  // The clamp also covers a store slightly below zero, which the tolerance in TakeFixedStep can
  // leave.
  return std::clamp(static_cast<float>(unsteppedTime_ / kFixedDelta), 0.0f, 1.0f);
}

void Clock::BeginFrame(float realSeconds) {
  ++frame_;
  realDelta_ = realSeconds;
  realTime_ += realDelta_;
  // The cap comes before the scale: a stall of 1 s at scale 0.5 advances the game by 0.125 s.
  delta_ = isSuspended_ ? 0 : std::min(realSeconds, kMaxDelta) * scale_;
  time_ += delta_;
  unsteppedTime_ += delta_;
}

// To be called until it returns false: 0.05 s yields two steps and leaves 0.01 s, a StepFraction
// of 0.5.
bool Clock::TakeFixedStep() {
  if (!HasCome(kFixedDelta, unsteppedTime_)) return false;
  unsteppedTime_ -= kFixedDelta;
  return true;
}

LocalTime LocalTime::From(WallTime moment) {
  const std::time_t seconds = moment.time_since_epoch().count();
  std::tm calendar{};
  localtime_r(&seconds, &calendar);
  return {.year = calendar.tm_year + kCalendarBaseYear,
          .month = calendar.tm_mon + 1,
          .day = calendar.tm_mday,
          .hour = calendar.tm_hour,
          .minute = calendar.tm_min,
          .second = calendar.tm_sec};
}

WallTime LocalTime::ToWallTime() const {
  std::tm calendar = ToCalendar(*this);
  return WallTime(std::chrono::seconds(std::mktime(&calendar)));
}

std::string LocalTime::Format(const char* pattern) const {
  const std::tm calendar = ToCalendar(*this);
  std::array<char, 128> text{};
  // A result that does not fit the buffer has length 0 and gives an empty string.
  return {text.data(), std::strftime(text.data(), text.size(), pattern, &calendar)};
}

WallTime WallClock::Now() const {
  using std::chrono::seconds;
  if (!start_) return std::chrono::floor<seconds>(std::chrono::system_clock::now()) + offset_;
  return *start_ + seconds(static_cast<std::int64_t>(Clock::Get().RealTime())) + offset_;
}

}  // namespace morvane
