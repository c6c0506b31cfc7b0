// Plays the real game from a script, with no window. README.md beside this file lists the words.

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <iterator>

#include "app/program.h"
#include "platform/storage/data_folder.h"
#include "playtest/commands.h"

namespace morvane::playtest {
namespace {

WallTime ParseMoment(const std::string& text) {
  LocalTime time;
  // All five fields must be read, so a date without a time is refused.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d", &time.year, &time.month, &time.day,
                  &time.hour, &time.minute) != 5) {
    throw Failure("--now takes a moment such as \"2026-01-15 10:00\"");
  }
  return time.ToWallTime();
}

std::vector<Line> ReadLines(const std::string& script) {
  if (script != "-") return ReadScript(script);
  // Lines from standard input are placed as "input:3". That name has no parent folder, so their
  // includes are looked up from the working directory.
  return ParseScript(std::string(std::istreambuf_iterator<char>(std::cin), {}), "input");
}

int Main(int argc, char** argv) {
  // Declared before the session, so that it is destroyed after it. It is made even when --data-dir
  // names another folder.
  const TemporaryFolder freshFolder;
  std::string dataFolder = freshFolder.Path();
  std::uint64_t seed = 1;
  std::string now = "2026-01-15 10:00";
  std::string size = "1280x720";
  std::string script;

  // The options write straight into the variables above, whose first values serve as the defaults.
  CLI::App arguments("Plays Morvane from a script, with no window.", "playtest");
  arguments.add_option("--data-dir", dataFolder, "Saves and preferences; a fresh folder if unset");
  arguments.add_option("--seed", seed, "Seeds the game's randomness")->capture_default_str();
  arguments.add_option("--now", now, "The wall clock at launch")->capture_default_str();
  arguments.add_option("--size", size, "The screen in pixels")->capture_default_str();
  arguments.add_option("script", script, "A file, or - for standard input")->required();
  try {
    arguments.parse(argc, argv);
  } catch (const CLI::Success& helpRequest) {
    return arguments.exit(helpRequest);
  }

  // Started before the session is built, so the real seconds include the time to set up the game.
  const auto start = std::chrono::steady_clock::now();
  Session session({.dataFolder = dataFolder,
                   .screenSize = ParseScreenSize(size),
                   .seed = seed,
                   .launchTime = ParseMoment(now)});
  // The result becomes the exit code, 0 if the script held and 1 if not, so that a calling program
  // can tell.
  const bool held = Play(session, ReadLines(script), std::cout);
  session.Quit();

  const std::chrono::duration<double> real = std::chrono::steady_clock::now() - start;
  std::cout << fmt::format("{}: {:.1f} game seconds in {:.1f} real seconds\n",
                           held ? "passed" : "FAILED", session.GameSeconds(), real.count());
  return held ? 0 : 1;
}

}  // namespace
}  // namespace morvane::playtest

int main(int argc, char** argv) {
  return morvane::RunProgram("playtest", [&] { return morvane::playtest::Main(argc, argv); });
}
