/*
 * Judges suspicion and closeness purely from fields copied into each job, so ReadLevel must run
 * before the job is scheduled, and Execute then needs nothing from the level.
 */
#include "opponents/sensing_jobs.h"

#include "core/level_manager.h"
#include "loot/steal_manager.h"
#include "opponents/player_access.h"

namespace morvane {

void isPlayerDoingSuspecious::ReadLevel() {
  const LevelManager& level = Level();
  playerPosition = PlayerOrHisCar().Position();
  isPickingLock = level.isplayerOppningLock;
  holdsLargeItem = !Loot().isShownItemPlaceEmpty;
  isBodyInStreet = level.pedistrinKilled;
  bodyPosition = level.pedistrinKilledPos;
}

void isPlayerDoingSuspecious::Execute() {
  constexpr float kNearCrime = 50;
  constexpr float kNearBody = 10;
  const bool isAtCrime =
      !isCrimePointChecked && glm::distance(playerPosition, crimePosition) <= kNearCrime;
  const bool isAtBody = isBodyInStreet && glm::distance(playerPosition, bodyPosition) <= kNearBody;
  sawAct = isPlayerInVew && (isAtCrime || isPickingLock || holdsLargeItem || isAtBody);

  if (sawAct) isPlayerDoneSuspecious = true;
  // With the player out of view `sawAct` is false as well, so this never undoes a conviction from
  // the same run.
  if (isCrimePointChecked && !isPlayerInattackRange && !isPlayerInVew) {
    isPlayerDoneSuspecious = false;
  }
}

// A distance equal to `range` still counts as near.
void playerInRange::Execute() {
  PDIStance = glm::distance(CripmePos, PlayerPos);
  isPlayerNearHouse = PDIStance <= range;
}

void SumallerDistanceOftwoObjects::Execute() {
  areClose = glm::distance(positionA, positionB) < checkingDistance;
}

}  // namespace morvane
