#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/scene/service.h"

namespace morvane {

/// Whether `moment` has been reached, forgiving the rounding of summed frame times.
inline bool HasCome(double moment, double now) {
  constexpr double kRounding = 1e-5;
  return now >= moment - kRounding;
}

/// Game time, which follows the time scale, and real time, which does not. Both count seconds
/// since launch and are sums of the frame times given to the engine, so a run can be repeated.
class Clock : public Service<Clock> {
 public:
  static constexpr float kFixedDelta = 0.02f;
  /// After a longer stall the game slows down instead of leaping.
  static constexpr float kMaxDelta = 0.25f;

  double Time() const { return time_; }
  float Delta() const { return delta_; }
  double RealTime() const { return realTime_; }
  float RealDelta() const { return realDelta_; }
  std::int64_t Frame() const { return frame_; }

  float Scale() const { return scale_; }
  /// Takes effect from the next frame.
  void SetScale(float scale) { scale_ = scale; }
  /// Stops game time whatever the scale is, for the platform's own use.
  void SetSuspended(bool isSuspended) { isSuspended_ = isSuspended; }

  /// How far this frame lies between the last physics step and the next, from 0 to 1.
  float StepFraction() const;

  void BeginFrame(float realSeconds);
  /// True once for each physics step that is due.
  bool TakeFixedStep();

 private:
  double time_ = 0;
  double realTime_ = 0;
  double unsteppedTime_ = 0;
  float delta_ = 0;
  float realDelta_ = 0;
  float scale_ = 1;
  bool isSuspended_ = false;
  std::int64_t frame_ = 0;
};

using WallTime = std::chrono::sys_seconds;

/// A moment as the player's calendar and watch show it.
struct LocalTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;

  static LocalTime From(WallTime moment);
  /// Fields out of range carry over: 32 January is 1 February.
  WallTime ToWallTime() const;
  /// By a strftime pattern.
  std::string Format(const char* pattern) const;
};

/// The date and time of day: the system's, or a given start that advances with real time.
class WallClock : public Service<WallClock> {
 public:
  explicit WallClock(std::optional<WallTime> start) : start_(start) {}

  WallTime Now() const;
  LocalTime LocalNow() const { return LocalTime::From(Now()); }
  void MoveOn(std::chrono::seconds by) { offset_ += by; }

 private:
  std::optional<WallTime> start_;
  std::chrono::seconds offset_{0};
};

}  // namespace morvane
