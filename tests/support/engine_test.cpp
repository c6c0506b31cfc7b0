/*
 * Starts, restarts and steps the engine for a test, frame by frame and without drawing, and checks
 * at the end that no error was left untaken.
 */
#include "support/engine_test.h"

#include <cmath>

#include "platform/log.h"

namespace morvane {

EngineTest::EngineTest() {
  Restart();
}

EngineTest::~EngineTest() {
  // The engine goes first, so that errors from its shutdown are checked too.
  engine.reset();
  EXPECT_THAT(TakeUncaughtErrors(), testing::IsEmpty());
}

void EngineTest::Restart() {
  constexpr LocalTime kLaunch{.year = 2026, .month = 1, .day = 15, .hour = 10};
  // The running engine is destroyed before the next is built, so two never share the folder.
  engine.emplace(EngineOptions{
      .dataFolder = folder.Path(), .headless = true, .launchTime = kLaunch.ToWallTime()});
}

void EngineTest::RunFrames(int count) {
  for (int frame = 0; frame < count; ++frame) engine->RunFrame(kFrame, /*draw=*/false);
}

void EngineTest::RunSeconds(float seconds, float frameSeconds) {
  const long count = std::lround(seconds / frameSeconds);
  for (long frame = 0; frame < count; ++frame) engine->RunFrame(frameSeconds, /*draw=*/false);
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
  for (float waited = 0; !condition(); waited += kFrame) {
    if (waited >= seconds) return false;
    RunFrames();
  }
  return true;
}

}  // namespace morvane
