#include "core/game_manager.h"

#include "platform/storage/preferences.h"

namespace morvane {

GameManager& GameManager::Instance() {
  return Get();
}

bool GameManager::StartChallengeRun() {
  return Preferences::Get().StartTrial();
}

void GameManager::EndChallengeRun() {
  isGameLoadByChalangeInApp = false;
  Preferences::Get().EndTrial();
}

}  // namespace morvane
