/*
 * Brackets a challenge run with a trial of the preferences.
 */
#include "core/game_manager.h"

#include "platform/storage/preferences.h"

namespace morvane {

GameManager& GameManager::Instance() {
  return Get();
}

bool GameManager::StartChallengeRun() {
  return Preferences::Get().StartTrial();
}

bool GameManager::EndChallengeRun() {
  // Cleared even when undoing the preferences fails.
  isGameLoadByChalangeInApp = false;
  return Preferences::Get().EndTrial();
}

}  // namespace morvane
