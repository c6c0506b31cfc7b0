#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/game.h"
#include "platform/storage/preferences.h"
#include "playtest/script.h"

namespace morvane::playtest {

/// The real game with no window, advanced one sixtieth of a second at a time.
class Session {
 public:
  static constexpr float kFrame = 1.0f / 60;

  explicit Session(EngineOptions options);

  /// Starts the game unless it runs already.
  void Launch();
  bool IsLaunched() const { return game_.has_value(); }
  void Quit();
  void Restart();
  /// The next launch draws other random numbers, as a real one would.
  void ChangeLuck() { ++options_.seed; }

  /// Before the launch, this is in the data folder by the time the game starts.
  void StagePreference(const std::string& key, Preferences::Value value);

  /// Runs one frame. Throws Failure when the game let an error escape.
  void Step(bool draw = false);
  void Wait(float seconds);
  /// False if the condition has not held after `seconds`.
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float seconds);

  /// The game has let an error escape.
  bool HasSeenError() const { return hasSeenError_; }
  double GameSeconds() const { return frames_ * double{kFrame}; }

  /// If set, runs each frame in place of Step: the bench draws and times them all.
  std::function<void()> runFrame;
  /// If set, stages something anew at every launch.
  std::function<void()> afterLaunch;
  /// If set, is called in each frame of an `until`.
  std::function<void()> whileWaiting;

 private:
  void FailOnUncaughtError();

  EngineOptions options_;
  std::optional<Game> game_;
  long frames_ = 0;
  bool hasSeenError_ = false;
};

}  // namespace morvane::playtest
