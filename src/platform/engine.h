#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/math.h"
#include "platform/scene/clock.h"
#include "platform/scene/service.h"

namespace morvane {

struct EngineOptions {
  std::string title;
  std::string version;
  std::filesystem::path dataFolder;
  Size2 screenSize{1280, 720};
  bool fullscreen = false;
  /// No window and no sound card, and nothing waits on the timing of threads: the same seed and
  /// input then give exactly the same run.
  bool headless = false;
  std::uint64_t seed = 1;
  /// The wall clock's reading at launch; the system's clock if not set.
  std::optional<WallTime> launchTime;
};

/// Owns the platform's services and runs them, one frame at a time, in a fixed order.
class Engine : public Service<Engine> {
 public:
  /// Throws FatalError when the game cannot run here.
  explicit Engine(EngineOptions options);
  /// Tells the components that the application quits, and writes the preferences.
  ~Engine();

  const EngineOptions& Options() const { return options_; }

  /// Advances the game by `seconds` of real time. With `draw` the frame is also drawn.
  void RunFrame(float seconds, bool draw);

  void SetFocus(bool hasFocus);
  void SetPaused(bool isPaused);
  void RequestQuit() { quitRequested_ = true; }
  bool IsQuitRequested() const { return quitRequested_; }

  /// The rate that the frame loop keeps to.
  int targetFrameRate = 60;

 private:
  struct Systems;

  EngineOptions options_;
  std::unique_ptr<Systems> systems_;
  bool hasFocus_ = true;
  bool isPaused_ = false;
  bool quitRequested_ = false;
};

}  // namespace morvane
