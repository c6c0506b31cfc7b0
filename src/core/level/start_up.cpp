/*
 * Decides whether the city opens as a new game or a continued one, and brings the player into it.
 * A new game pauses behind the opening scene, and MakeFpsVisibal runs when that ends or is
 * skipped; a continued game loads its data and runs MakeFpsVisibal at once. Both paths add the
 * home screen's money to totalMoney before the player appears. OnStart also starts the timers and
 * the police car check that run on during play.
 */
#include <algorithm>

#include "core/game_manager.h"
#include "core/level_manager.h"
#include "core/money.h"
#include "core/referance_manager.h"
#include "core/slot_index.h"
#include "core/view_distance.h"
#include "loot/furniture_manager.h"
#include "loot/steal_manager.h"
#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/scene/random.h"
#include "platform/storage/preferences.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "services/ads.h"
#include "services/events.h"
#include "services/firebase_manager.h"
#include "services/notification_scheduler.h"
#include "story/cut_scene_manager.h"
#include "story/thief_kidnap_cut_scene.h"
#include "story/tutorials/totorial_control.h"

namespace morvane {
namespace {

constexpr int kFrameRate = 60;
constexpr float kBankToolHintDelay = 20;
constexpr float kReminderInterval = 60;
constexpr int kChallengeBonus = 10000;
constexpr float kChallengeStartsAfter = 1;

constexpr int kRobPlacesHint = 1;
constexpr int kBuyToolsHint = 6;

// Unlike the test in OnStart, this does not look at the save slot. A slot that holds a game can
// therefore be continued and still lead into the tutorial.
bool IsFirstPlay() {
  const Preferences& preferences = Preferences::Get();
  return preferences.Int("isloadGame") == 0 && preferences.Int("isTotorialViewed") == 0;
}

void ShowPlayerAndHud() {
  const ReferanceManager& refs = Refs();
  refs.playerCharactorModel->SetActive(true);
  refs.playerCamera->clear = CameraClear::Sky;
  refs.WeaponCamera->SetEnabled(true);
  RestoreViewDistance();

  refs.ui->SetActive(true);
  refs.crossHair->Get<UiImage>().SetEnabled(true);
  Level().ShowMap();
  refs.mniMap->SetActive(true);
  refs.mniMap->Get<UiRect>().alpha = 1;
}

}  // namespace

void LevelManager::OnEnable() {
  Refs().loadingPanel->SetActive(false);
  ads::HideRectangle();
  lastAudio = Random::Get().Int(0, static_cast<int>(Refs().carMusicClips.size()));
  CallLater("CheckForBankToolInstruction", kBankToolHintDelay,
            [this] { CheckForBankToolInstruction(); });
  // Without the service, or before it is initialized, the fetch is skipped and play goes on.
  const Handle<FirebaseManager> service = FirebaseManager::Instance();
  if (service && service->firebaseInitialized) service->loadFetchGameSceneData();
}

void LevelManager::OnStart() {
  Engine::Get().targetFrameRate = kFrameRate;
  const Preferences& preferences = Preferences::Get();
  // A new game never takes the place of one that is saved in the slot.
  const bool isNewGame = preferences.Int("isloadGame") != 1 &&
                         preferences.Int("isTotorialViewed") != 1 && !HoldsGame(CurrentSlot());
  // Both flags must be unset and the slot empty. One failing condition is enough to load instead.
  if (isNewGame) {
    StartNewGame();
  } else {
    ads::HideBanner();
    events::Send("ContinueGame_Started");
    LoadPreviousGame();
    Refs().cutSceceManager->ShiftFirstScene();
    NotificationScheduler::IfPresent(&NotificationScheduler::StartSchedule);
  }
  CallLater("RemoveMapLayerFromCamera", 1, [this] { RemoveMapLayerFromCamera(); });
  StartRoutine(CheckForPoliceCarDistanceJob());
  CallRepeatedly("RepeatInstruction", kReminderInterval, kReminderInterval,
                 [this] { RepeatInstruction(); });
}

void LevelManager::OnAfterFrame() {
  ArmStandDown();
}

void LevelManager::onSkipBtnClick() {
  Refs().cutSceceManager->StopVideCoroutine();
  MakeFpsVisibal();
  CallTogglePause(false);
}

void LevelManager::OnVideoCutSceneEnd() {
  events::Send("CutsceneVideo_Stopped");
  MakeFpsVisibal();
  CallTogglePause(false);
}

// The common entry into play for a skipped opening, a finished one and a loaded game. totalMoney
// and IshouseBaught must be final by now, as the wallet labels and the house banner are set from
// them.
void LevelManager::MakeFpsVisibal() {
  const ReferanceManager& refs = Refs();
  // Makes start and end of the money count equal, so the wallet does not count up from an older
  // amount on entry.
  lastmoney = totalMoney;
  ShowPlayerAndHud();
  refs.newCarok->SetActive(!refs.car_1_Blast);
  refs.offroadTruck->SetActive(!refs.car_2_Blast);
  ToggleMapIcons(true);

  ShowInstruction(Preferences::Get().Int("isShownProgress") == 1 ? kBuyToolsHint : kRobPlacesHint);
  Loot().CheckBagFilling();
  UpdateMoney();
  ShowStreetLife(true);
  IsFirstPlay() ? Tutorial().OnLearnBtnclick() : Tutorial().Dismiss();
  FurnitureManager::Instance()->ByDefultOnItems();
  refs.HouseBuyBanner->SetActive(!IshouseBaught);
  CallLater("PlayCutScene", kChallengeStartsAfter, [this] { PlayCutScene(); });
}

// Runs a second after play is entered, and does nothing unless the game was opened through the
// challenge.
void LevelManager::PlayCutScene() {
  if (GameManager::Instance().isGameLoadByChalangeInApp)
    Refs().thiefKidnapCutScene->PlayCutScene(0);
}

void LevelManager::StartNewGame() {
  CollectHomeScreenMoney();
  Loot().savedData = {};
  events::Send("NewGame_Started");
  CallTogglePause(true);
  Refs().cutSceceManager->PlayFirstScene();
}

// The order matters: the home screen's money is added on top of what LoadData leaves in
// totalMoney, and the challenge's house and bonus are set before MakeFpsVisibal shows them.
void LevelManager::LoadPreviousGame() {
  Loot().LoadData();
  CollectHomeScreenMoney();
  if (GameManager::Instance().isGameLoadByChalangeInApp) {
    IshouseBaught = true;
    totalMoney += kChallengeBonus;
  }
  MakeFpsVisibal();
  isPlayerDoneSuspecious = false;
}

// Until a save holds that money, every city starts with it, so leaving without saving loses none.
void LevelManager::CollectHomeScreenMoney() {
  // Added as long long, because two large amounts can pass the range of int: 2000000000 and
  // 500000000 would overflow a 32-bit sum before ClampMoney could limit it.
  totalMoney = ClampMoney(static_cast<long long>(totalMoney) + CollectHomeMoney());
}

}  // namespace morvane
