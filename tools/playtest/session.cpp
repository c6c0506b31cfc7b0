/*
 * Keeps one game at a time and moves it on in frames of fixed length. Launch, Wait and WaitUntil
 * all advance through Step, which counts the frame and then throws a Failure if an uncaught error
 * was logged. The options outlive each game, so changes to them take effect at the next Launch.
 */
#include "playtest/session.h"

#include <cmath>

#include "platform/log.h"
#include "platform/storage/data_folder.h"

namespace morvane::playtest {

Session::Session(EngineOptions options) : options_(std::move(options)) {
  options_.headless = true;
}

void Session::Launch() {
  if (game_) return;
  game_.emplace(options_);
  if (afterLaunch) afterLaunch();
  Step();
}

void Session::Quit() {
  if (!game_) return;
  // Read before the game is destroyed, so that the next launch starts from the time this one had
  // reached.
  options_.launchTime = WallClock::Get().Now();
  game_.reset();
  FailOnUncaughtError();
}

void Session::Restart() {
  Quit();
  Launch();
}

void Session::StagePreference(const std::string& key, Preferences::Value value) {
  if (game_) return Preferences::Get().Set(key, std::move(value));
  const DataFolder folder(options_.dataFolder);
  Preferences preferences(folder.Path());
  preferences.Set(key, std::move(value));
  preferences.Flush();
}

void Session::Step(bool draw) {
  if (runFrame) {
    runFrame();
  } else {
    Engine::Get().RunFrame(kFrame, draw);
  }
  ++frames_;
  FailOnUncaughtError();
}

void Session::Wait(float seconds) {
  // Rounded to whole frames: 0.3 seconds makes 18 steps.
  for (long frame = std::lround(seconds / kFrame); frame > 0; --frame) Step();
}

bool Session::WaitUntil(const std::function<bool()>& condition, float seconds) {
  for (long framesLeft = std::lround(seconds / kFrame); !condition(); --framesLeft) {
    if (framesLeft <= 0) return false;
    Step();
  }
  return true;
}

void Session::FailOnUncaughtError() {
  const std::vector<std::string> errors = TakeUncaughtErrors();
  if (errors.empty()) return;
  hasSeenError_ = true;
  throw Failure("uncaught error in {}", errors.front());
}

}  // namespace morvane::playtest
