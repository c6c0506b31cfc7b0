#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "platform/storage/data_folder.h"
#include "playtest/commands.h"

namespace morvane {

/// The shipped game on a fresh data folder, played by playtest's lines. Between them a test may
/// look at, and reach into, the running game.
class PlayTest : public testing::Test {
 protected:
  /// Launches the game if it is not running yet. Use it as `ASSERT_TRUE(Play("tap Play"))`.
  testing::AssertionResult Play(std::string_view script) {
    std::ostringstream report;
    if (playtest::Play(session, playtest::ParseScript(script, "test"), report)) {
      return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << report.str();
  }

  TemporaryFolder folder;
  playtest::Session session{
      {.dataFolder = folder.Path(),
       .launchTime = LocalTime{.year = 2026, .month = 1, .day = 5, .hour = 15}.ToWallTime()}};
};

}  // namespace morvane
