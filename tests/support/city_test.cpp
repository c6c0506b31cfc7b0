/*
 * Parses script text, plays it on the fixture's session and throws the collected report if a line
 * fails.
 */
#include "support/city_test.h"

#include <sstream>

#include "platform/storage/files.h"
#include "playtest/commands.h"

namespace morvane {

void CityTest::Play(std::string_view script) {
  const std::filesystem::path project = std::filesystem::canonical(AssetPath("data")).parent_path();
  std::ostringstream report;
  if (!playtest::Play(session, playtest::ParseScript(script, project / "tests/journeys/test"),
                      report)) {
    throw std::runtime_error(report.str());
  }
}

WallTime CityTest::Morning() {
  // A fixed launch time keeps whatever depends on the clock repeatable.
  return LocalTime{.year = 2026, .month = 1, .day = 15, .hour = 10}.ToWallTime();
}

}  // namespace morvane
