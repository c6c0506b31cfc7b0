#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string_view>

#include "core/level_manager.h"
#include "core/referance_manager.h"
#include "platform/storage/data_folder.h"
#include "playtest/session.h"

namespace morvane {

/// The shipped game, headless, on a fresh data folder. A test may mix playtest lines with calls
/// into the rules.
class CityTest : public testing::Test {
 protected:
  /// Plays lines of a playtest script, and throws at one that does not hold. `include` looks in
  /// tests/journeys.
  void Play(std::string_view script);
  /// Launches as a player who is past the tutorials, and presses Play.
  void EnterCity() { Play("include veteran.play"); }
  /// Quits, launches again and continues the game.
  void RestartCity() { Play("restart\ninclude parts/continue.play"); }

  void TearDown() override { session.Quit(); }

  TemporaryFolder folder;
  playtest::Session session{{.dataFolder = folder.Path(), .launchTime = Morning()}};

 private:
  static WallTime Morning();
};

}  // namespace morvane
