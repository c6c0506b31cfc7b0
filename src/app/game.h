#pragma once

#include <string>

#include "core/game_manager.h"
#include "platform/engine.h"

namespace morvane {

std::string GameVersion();

/// One run of Morvane, from launch to quit: the engine with the game's scenes, on the home screen.
class Game {
 public:
  explicit Game(EngineOptions options);

 private:
  GameManager gameManager_;
  Engine engine_;
};

}  // namespace morvane
