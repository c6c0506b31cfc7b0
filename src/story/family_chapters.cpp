/*
 * Tells the family's story at the old house through prompts, scenes and talks. Leaving the pawn
 * shop starts a wait for the player to get into his car, which may bring up the medicine prompt; a
 * yes leads him to the old house. There thiefOldDoor picks the chapter, and the chapter sets up
 * its scene, whose Timeline is played shortly after SendWife. The chapters and the door share the
 * flags and the prompt count in FamilyStatus, so what one scene records decides what the next
 * visit brings.
 */
#include "story/family_chapters.h"

#include "core/game_manager.h"
#include "core/level_manager.h"
#include "core/referance_manager.h"
#include "platform/animation/timeline.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/control.h"
#include "platform/ui/ui_image.h"
#include "services/events.h"
#include "story/cut_scene_manager.h"
#include "story/thief_kidnap_cut_scene.h"
#include "story/tutorials/totorial_control_b.h"
#include "vehicles/navigation_manager.h"

namespace morvane {
namespace {

/// Refusing this prompt is the kid's death. No prompt follows the count after it.
constexpr int kLastChance = 4;
constexpr int kNoMorePrompts = 5;

constexpr float kPromptPoll = 1;
constexpr float kHintAgainAfter = 10;
constexpr float kGameOverAfter = 25;
constexpr float kWifeComesAfter = 2;
/// The old house's roof, out of the move scene's way.
constexpr Vec3 kPlayerDuringMove{-200, 18, -60};

constexpr int kGiveMoneyHint = 96;
constexpr int kBringFamilyHint = 97;

constexpr int kMainScene = 0;
constexpr int kTalkScene = 1;

void WirePrompt(Object& prompt, const Component& chapter, const std::function<void()>& onOk,
                const std::function<void()>& onNo) {
  // Inactive buttons are searched too, as one that is switched off at this point would otherwise
  // stay without its handler.
  for (Button* button : prompt.AllInChildren<Button>(Inactive::Include)) {
    if (button->Owner().HasTag(kOkTag)) button->clicked.Add(chapter, onOk);
    if (button->Owner().HasTag(kNoTag)) button->clicked.Add(chapter, onNo);
  }
  prompt.SetActive(false);
}

void LeadToOldHouse(int hint) {
  NavigationManager::Instance()->RouteTo(*Refs().familyOldHousePoint);
  Level().ShowInstruction(hint);
  Refs().ParticleAtPlayerOldHouse->SetActive(true);
}

void BeginDoorScene() {
  Refs().cutSceceManager->GirlWackingTvAtOldHouse->SetActive(false);
  Refs().ParticleAtPlayerOldHouse->SetActive(false);
  Level().ToggleUi(false);
}

bool IsMedicinePromptDue() {
  const LevelManager& level = Level();
  // An errand on offer near the pawn shop holds the medicine prompt back, as does an open tutorial
  // screen.
  const bool isErrandOnOffer = TotorialControlB::Instance() &&
                               TotorialControlB::Instance()->canPlayTotorial &&
                               level.isPlayerNearPawnShop;
  if (isErrandOnOffer || (Refs().tutorialBScreen && Refs().tutorialBScreen->IsActive()))
    return false;
  const FamilyStatus& family = Refs().family;
  return !family.isMonenyGivenToFamily && family.giveMoneyToFamilyDialLogCount <= kLastChance &&
         level.totalMoney >= level.showFamilySupportmoneyAlertPrice;
}

}  // namespace

void SecondCutScene::OnStart() {
  WirePrompt(*secondCutSceneDialog, *this, [this] { OkBtnClick(); }, [this] { NoBtnClick(); });
  Level().PlayerOutFromPawnShop.Add(*this, [this] { CheckForMoneyCompletion(); });
}

void SecondCutScene::OnDisable() {
  // The level manager may already be gone when everything is torn down.
  if (LevelManager::Instance()) Level().PlayerOutFromPawnShop.Remove(*this);
}

// However often he goes in and out of the shop, one ride is one prompt.
void SecondCutScene::CheckForMoneyCompletion() {
  if (GameManager::Instance().isGameLoadByChalangeInApp || IsRoutineRunning(prompt_)) return;
  prompt_ = StartRoutine(PromptInCar());
}

Routine SecondCutScene::PromptInCar() {
  // The loop ends one poll after the car is seen: if he gets in 2.4 seconds after the start, the
  // poll at 3 seconds sees it and the prompt can come at 4. If a poll finds the family held, the
  // wait ends without a prompt.
  for (bool wasInCar = false; !wasInCar;) {
    if (Refs().thiefKidnapCutScene->IsFamilyHeld()) co_return;
    wasInCar = Level().isPlayerInCar;
    co_await Seconds(kPromptPoll);
  }
  if (!IsMedicinePromptDue()) co_return;
  secondCutSceneDialog->SetActive(true);
  ++Refs().family.giveMoneyToFamilyDialLogCount;
}

void SecondCutScene::OkBtnClick() {
  LeadToOldHouse(kGiveMoneyHint);
  CallLater("ShowInstructionAgian", kHintAgainAfter, [this] { ShowInstructionAgian(); });
  events::Send("GP_Story_Medicine_Alert_Yes");
}

void SecondCutScene::NoBtnClick() {
  FamilyStatus& family = Refs().family;
  // PromptInCar has already counted this prompt, so with a count that began at 0, refusing the
  // fourth finds 4 here. The kid dies and the count goes to 5, which keeps further prompts away.
  if (family.giveMoneyToFamilyDialLogCount == kLastChance) {
    family.isKidDie = true;
    family.giveMoneyToFamilyDialLogCount = kNoMorePrompts;
    events::Send("GP_Story_Kid_Died");
  }
  events::Send("GP_Story_Medicine_Alert_No");
}

void SecondCutScene::ShowInstructionAgian() {
  Level().ShowInstruction(kGiveMoneyHint);
}

void SecondCutScene::OpenTheifOldDoor() {
  FamilyStatus& family = Refs().family;
  BeginDoorScene();
  secondCutSceneMain = false;
  for (const Handle<UiImage> panel : panels) panel->color = kClear;

  // Money already given is tested first, because the hand-over also leaves the count at 5 and a
  // later visit would otherwise lead to the talk about the kid's death. Too little money comes
  // before that talk as well, whatever the count.
  if (family.isMonenyGivenToFamily) {
    StartTalk(talkWhenNoHouseBaught, timeSpeedNoHouse);
  } else if (Level().totalMoney < kMedicineMoney) {
    StartTalk(talkWhenNoMoney, timeSpeedNoMoney);
  } else if (family.giveMoneyToFamilyDialLogCount >= kNoMorePrompts) {
    StartTalk(talkWhenKidDie, timeSpeedKidDie);
    CallLater("CallGameOver", kGameOverAfter, [this] { CallGameOver(); });
  } else {
    family.giveMoneyToFamilyDialLogCount = kNoMorePrompts;
    secondCutSceneMain = true;
    Owner().Child(kMainScene).SetActive(true);
  }
}

void SecondCutScene::StartTalk(const std::vector<Dialog>& talk, float interval) {
  // The lines, the speed and the step are set before the scene is switched on, so that it cannot
  // start on the talk before.
  ShotDialog->Dialogs = talk;
  ShotDialog->Owner().Get<typeWiter>().timeBtweenTexts = interval;
  ShotDialog->SetDialogeNumber(0);
  Owner().Child(kTalkScene).SetActive(true);
}

void SecondCutScene::MoneyIsGiven() {
  // Testing secondCutSceneMain first keeps a call during a talk from marking the money as given.
  // The exchange then lets one call through: 12500 becomes 2500, and a repeat takes nothing.
  if (!secondCutSceneMain || std::exchange(Refs().family.isMonenyGivenToFamily, true)) return;
  events::Send("GP_Story_Medicine_Delivered");
  Level().totalMoney -= kMedicineMoney;
  Level().UpdateMoney();
}

void SecondCutScene::CallGameOver() {
  Refs().kidDieGAmeover->SetActive(true);
}

void SecondCutScene::SendWife() {
  CallLater("ToggleWife", kWifeComesAfter, [this] { ToggleWife(); });
}

void SecondCutScene::ToggleWife() {
  Owner().Child(secondCutSceneMain ? kMainScene : kTalkScene).FindInChildren<Timeline>()->Play();
}

void ThirdCutScene::OnStart() {
  Refs().cutSceceManager->GirlWackingTvAtOldHouse->SetActive(false);
  WirePrompt(
      *Refs().familyThirdCutScene, *this, [this] { OkBtnClick(); }, [this] { NoBtnClick(); });
}

void ThirdCutScene::OkBtnClick() {
  LeadToOldHouse(kBringFamilyHint);
  events::Send("Story_Family_Shift_Alert_Yes");
}

void ThirdCutScene::NoBtnClick() {
  ++Refs().family.moveFamilyToHouseDialLogCount;
  events::Send("Story_Family_Shift_Alert_No");
}

void ThirdCutScene::OpenTheifOldDoor() {
  BeginDoorScene();
  Owner().Child(kMainScene).SetActive(true);
  for (const auto* copies : {&cars, &carsCenter, &carsHouse}) {
    copies->at(Level().Currentcarnumber)->SetActive(true);
  }
  // CutSceneManager::ShiftThirdScene undoes this state: it sets the player and his car down in
  // their places after the move, shows the cars again and clears thirdCutSceneRunning.
  Refs().FPSplayer->SetPosition(kPlayerDuringMove);
  Level().thirdCutSceneRunning = true;
  Refs().ShowCars(false);
}

void ThirdCutScene::SendWife() {
  CallLater("ToggleWife", kWifeComesAfter, [this] { ToggleWife(); });
}

void ThirdCutScene::ToggleWife() {
  Owner().Child(kMainScene).Get<Timeline>().Play();
}

void thiefOldDoor::PickUpItem() {
  const FamilyStatus& family = Refs().family;
  if (Refs().thiefKidnapCutScene->IsFamilyHeld() || family.isFamilyMovedToNewHouse) return;
  // A bought house is not enough: until the medicine money has been given, the door still leads to
  // the medicine chapter.
  if (Level().IshouseBaught && family.isMonenyGivenToFamily) {
    ThirdCutScene->OpenTheifOldDoor();
  } else {
    secondCutScene->OpenTheifOldDoor();
  }
}

void thiefOldDoor::DoorOpenSound() {
  Owner().Get<AudioSource>().Play();
}

void thiefOldDoor::DoorCloseSound() {
  Owner().Parent()->Get<AudioSource>().Play();
}

}  // namespace morvane
