#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/engine.h"
#include "platform/scene/world.h"
#include "platform/storage/data_folder.h"

namespace morvane {

/// Runs the real engine, headless, on an empty world and a fresh data folder. An error that a
/// component lets escape fails the test, unless the test takes it with TakeUncaughtErrors.
class EngineTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  EngineTest();
  ~EngineTest() override;

  /// Quits, and launches again on the same data folder.
  void Restart();

  Object& Create(std::string name = "object") { return World::Get().Create(std::move(name)); }
  void RunFrames(int count = 1);
  void RunSeconds(float seconds, float frameSeconds = kFrame);
  /// False if the condition has not held after `seconds`.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 30);

  TemporaryFolder folder;
  std::optional<Engine> engine;
};

}  // namespace morvane
