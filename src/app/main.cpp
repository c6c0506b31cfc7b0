/*
 * Reads the command line, builds the Game and runs frames until the engine is asked to quit. What
 * is thrown on the way, such as a bad option or screen size, leaves Main for RunProgram, which
 * turns a std::exception into a message and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <chrono>
#include <random>
#include <thread>

#include "app/game.h"
#include "app/program.h"
#include "platform/storage/data_folder.h"

namespace morvane {
namespace {

// Each frame is told the time from the last start to its own, so the sleep between them counts
// too. The first gets almost 0.
void RunFrames(Engine& engine) {
  using SteadyClock = std::chrono::steady_clock;
  using Duration = std::chrono::duration<float>;

  SteadyClock::time_point lastStart = SteadyClock::now();
  while (!engine.IsQuitRequested()) {
    const SteadyClock::time_point start = SteadyClock::now();
    engine.RunFrame(Duration(start - lastStart).count(), /*draw=*/true);
    lastStart = start;
    // Where the display paces the frames already, the slack keeps this sleep from missing one.
    constexpr Duration kSlack{0.001f};
    // Read anew each frame, so a changed rate takes effect at once. At 60 a period is 16.7 ms:
    // after 5 ms of work the sleep is about 10.7 ms, and after 20 ms it is negative and returns at
    // once.
    const Duration period{1.0f / static_cast<float>(engine.targetFrameRate)};
    std::this_thread::sleep_for(period - kSlack - (SteadyClock::now() - start));
  }
}

int Main(int argc, char** argv) {
  std::string dataFolder;
  std::string size = "1280x720";
  bool fullscreen = false;

  CLI::App arguments("Morvane: rob a city, and buy your family a home.", "morvane");
  arguments.set_version_flag("--version", "Morvane " + GameVersion());
  arguments.add_option("--data-dir", dataFolder, "Where saves live, if not $XDG_DATA_HOME/morvane");
  arguments.add_option("--size", size, "The window in pixels")->capture_default_str();
  arguments.add_flag("--fullscreen", fullscreen, "Fill the screen");
  try {
    arguments.parse(argc, argv);
  } catch (const CLI::Success& helpRequest) {
    return arguments.exit(helpRequest);
  }

  if (dataFolder.empty()) dataFolder = DataFolder::DefaultPath("morvane");
  // Named, so that it lives until RunFrames returns: Engine::Get() is used while this object owns
  // the engine.
  const Game game({.dataFolder = dataFolder,
                   .screenSize = ParseScreenSize(size),
                   .fullscreen = fullscreen,
                   .seed = std::random_device()()});
  RunFrames(Engine::Get());
  return 0;
}

}  // namespace
}  // namespace morvane

int main(int argc, char** argv) {
  return morvane::RunProgram(
      "morvane", [&] { return morvane::Main(argc, argv); }, /*tellsInAWindow=*/true);
}
