/*
 * Handles the player's own ways to save: the plain button, the pawn shop's offer and the save for
 * a fee. The button and the pawn shop need a network connection, and the button also refuses
 * during a chase or a bank robbery. A refusal shows a hint and gives the controls back.
 */
#include "core/level_manager.h"
#include "core/referance_manager.h"
#include "loot/steal_manager.h"
#include "platform/net/network.h"
#include "platform/scene/clock.h"

namespace morvane {
namespace {

constexpr float kRefusalDelay = 0.1f;
constexpr float kOfferSeconds = 7;

constexpr int kChasedHint = 56;
constexpr int kOfflineHint = 62;

}  // namespace

void LevelManager::saveBtnClick() {
  const bool isOnline = Network::Get().IsReachable();
  if (isOnline && !isPlayerDoneSuspecious && !isBankRobberyStart) {
    Refs().saveFromPawn->SetActive(false);
    Loot().SaveData(/*isAutosave=*/false);
    return;
  }
  // Being offline takes precedence: a player who is both offline and chased sees the offline hint.
  ShowInstruction(isOnline ? kChasedHint : kOfflineHint);
  CallLater("OffSavingpanel", kRefusalDelay, [this] { OffSavingpanel(); });
}

void LevelManager::OffSavingpanel() {
  Refs().GameSavingPanel->SetActive(false);
  if (!isPaused) DecideContolesShow();
}

void LevelManager::ShowSavefromPawn() {
  if (Network::Get().IsReachable()) return Refs().saveFromPawn->SetActive(true);
  ShowInstruction(kOfflineHint);
  DecideContolesShow();
}

void LevelManager::checkCanshowSave() {
  if (isPlayerInPawnShop || Refs().saveOnshop->IsActive()) return;
  Refs().saveOnshop->SetActive(true);
  // If the last offer was closed early, its call may still be pending and would cut this one
  // short.
  CancelCalls("hideSavePannel");
  CallLater("hideSavePannel", kOfferSeconds, [this] { hideSavePannel(); });
}

void LevelManager::hideSavePannel() {
  Refs().saveOnshop->SetActive(false);
}

void LevelManager::FineYesBtnClick() {
  const ReferanceManager& refs = Refs();
  if (totalMoney < kSaveFee) return refs.InsufitientMoneyGlobal->SetActive(true);
  refs.AutosavePanel->SetActive(true);
  // Taken before saving, so that the save holds the reduced balance: 5000 is saved as 4000, and
  // goes back to 5000 if SaveData returns false.
  totalMoney -= kSaveFee;
  // The fee buys a save: without one it is not due.
  if (!Loot().SaveData(/*isAutosave=*/true)) totalMoney += kSaveFee;
  UpdateMoney();
  FineNoBtnClick();
}

void LevelManager::FineNoBtnClick() {
  Clock::Get().SetScale(1);
  Refs().saveFinePannel->SetActive(false);
}

}  // namespace morvane
