#include "core/game_manager.h"

namespace morvane {

GameManager& GameManager::Instance() {
  return Get();
}

}  // namespace morvane
