/*
 * Pauses a running level, ends it, and restarts or leaves it. Game over runs as a routine that
 * shows its panel, waits until the autosave panel is gone and then notes a death caused by the
 * bank. The restart and home buttons first ask HasUnsavedProgress: with loot at stake they raise a
 * warning panel, otherwise they end in loadLevel, which hides the play controls and loads the
 * scene behind a bar.
 */
#include "core/game_manager.h"
#include "core/level_manager.h"
#include "core/referance_manager.h"
#include "core/scene_index.h"
#include "core/scene_loading.h"
#include "core/slot_index.h"
#include "loot/steal_manager.h"
#include "platform/scene/clock.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "services/ads.h"
#include "services/events.h"

namespace morvane {
namespace {

constexpr float kGameOverBeat = 0.5f;
constexpr float kDelayBeforeHome = 2;

void ShowOnFootControls(bool shown) {
  const ReferanceManager& refs = Refs();
  refs.inventoryButton->SetActive(shown);
  refs.playerControles->SetActive(shown);
  refs.crossHair->SetActive(shown);
}

}  // namespace

void LevelManager::PauseBtnClick() {
  PlayClick();
  ads::ShowBanner();
  ads::ShowRectangle();
  CallTogglePause(true);
  Refs().pausePanel->SetActive(true);
  Refs().minimapParent->SetActive(false);
  ShowOnFootControls(false);
}

void LevelManager::ResumeBtnClick() {
  PlayClick();
  ads::HideBanner();
  ads::HideRectangle();
  CallTogglePause(false);
  // CallTogglePause does not set the clock itself, so the scale is put back here.
  Clock::Get().SetScale(1);
  // Someone who paused at the wheel must not come back to the on-foot controls.
  ShowOnFootControls(!isPlayerInCar);
  Refs().minimapParent->SetActive(true);
  Refs().pausePanel->SetActive(false);
}

void LevelManager::InventoryBackBtnClick() {
  const ReferanceManager& refs = Refs();
  PlayClick();
  ads::HideBanner();
  CallTogglePause(false);
  refs.inventoryPanel->SetActive(false);
  refs.minimapParent->SetActive(true);
  refs.mniMap->SetActive(true);
  ShowOnFootControls(true);
  UpdateMoney();
}

void LevelManager::ShowGameOverPannel() {
  // The flag is set at once and lets only the first call start EndGame; a repeated call just mutes
  // the sounds again.
  if (!std::exchange(IsGameOver, true)) StartRoutine(EndGame());
  MuteAllSounds();
}

void LevelManager::HideForGameOver() {
  const ReferanceManager& refs = Refs();
  hileInstrucetionpanel();
  ClosePanelsOfPlay();
  refs.playerControles->SetActive(false);
  refs.minimapParent->SetActive(false);
  // This switches off the image, not the object, so a later SetActive or alpha change on the
  // crosshair does not bring it back.
  refs.crossHair->Get<UiImage>().SetEnabled(false);
}

Routine LevelManager::EndGame() {
  co_await NextFrame();
  co_await Seconds(kGameOverBeat);
  ads::ShowBanner();
  ads::ShowRectangle();
  // From here on IsHintIgnored turns down every hint number.
  isPlayerAlive = false;
  HideForGameOver();
  Refs().gameOverPannel->SetActive(true);
  CallTogglePause(true);

  while (Refs().AutosavePanel->IsActive()) co_await Seconds(kGameOverBeat);
  // The wait may last many beats, in which controls or hints can be shown again, so they are
  // hidden a second time.
  HideForGameOver();

  const bool isBankCrime = CrimeInHouseNumber == kBankHouseNumber;
  if (!isDeathCauseByBank && !isBankCrime) co_return;
  isPlayerInCar = false;
  // The key belongs to the slot and outlives the scene: the next ShowInstruction that gets as far
  // as reading it resets it to 0 and shows the bank tools hint first.
  Preferences::Get().Set(CurrentSlot() + "lastDeathByBank", 1);
  if (isBankCrime) events::Send("GP_Player_Killed_by_Bank_Police");
}

// A challenge run cannot be saved, so it holds nothing that a save would keep.
bool LevelManager::HasUnsavedLoot() const {
  return (isStealSomeThing || isMoneyChange) && !GameManager::Instance().isGameLoadByChalangeInApp;
}

// After game over there is nothing left to warn about, so restart and home go ahead at once.
bool LevelManager::HasUnsavedProgress() const {
  return HasUnsavedLoot() && !IsGameOver;
}

// Leaves "isloadGame" as it is, whereas RestartNow sets it to 0 before loading the same scene.
void LevelManager::ContinueGamebtnClick() {
  PlayClick();
  loadLevel(Scenes::Get().ActiveIndex());
}

void LevelManager::ReStartbtnClick() {
  PlayClick();
  Clock::Get().SetScale(1);
  if (!HasUnsavedProgress()) return RestartNow();
  Refs().warningPanelForRestart->SetActive(true);
}

void LevelManager::RestartNow() {
  Preferences::Get().Set("isloadGame", 0);
  loadLevel(Scenes::Get().ActiveIndex());
}

void LevelManager::HomebtnClick() {
  if (!HasUnsavedProgress()) return LoadHome1();
  Refs().WarningPanel->SetActive(true);
}

void LevelManager::LoadHome() {
  // Further calls during the delay must not queue a second load.
  if (!std::exchange(flow_.once, true)) {
    CallLater("LoadHome1", kDelayBeforeHome, [this] { LoadHome1(); });
  }
}

void LevelManager::LoadHome1() {
  loadLevel(kHomeScene);
}

void LevelManager::loadHomeScence() {
  Refs().WarningPanel->SetActive(false);
  Scenes::Get().Load(kHomeScene);
}

void LevelManager::NewGameButnClickKidDiePanel() {
  Loot().SaveData(/*isAutosave=*/true);
  loadHomeScence();
}

void LevelManager::loadLevel(int lvl) {
  const ReferanceManager& refs = Refs();
  Clock::Get().SetScale(1);
  ads::ShowBanner();
  refs.loadingPanel->SetActive(true);
  refs.playerControles->SetActive(false);
  refs.minimapParent->SetActive(false);
  refs.crossHair->Get<UiRect>().alpha = 0;
  hileInstrucetionpanel();
  // The load runs as a routine, so callers get control back before the scene has changed.
  StartRoutine(LoadSceneBehindBar(lvl, refs.loadingBarFiller));
}

}  // namespace morvane
