/*
 * Drives the kidnap chapter as a chain of states: none, FamilyKidnap, thiefVisitedPawnShop,
 * FamilyKidnapRelese. Each step has a method that checks the state and starts a scene through
 * BeginScene, and an End method that passes the next state to EndScene. EndScene then calls
 * CheckForChangingsWithInfo, which sets people, markers, triggers and diamonds from the state
 * alone, so the same call also restores a loaded game. The opening scene runs from PlayCutScene
 * through StartTalkCutScene, the SelfTypeWriter and StartTrowCutScene to EndCutScene.
 */
#include "story/thief_kidnap_cut_scene.h"

#include <algorithm>

#include "core/level_manager.h"
#include "core/referance_manager.h"
#include "loot/steal_manager.h"
#include "loot/stealable_item.h"
#include "platform/animation/timeline.h"
#include "platform/kits/first_person/look.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "services/ads.h"
#include "story/cut_scene_manager.h"

namespace morvane {
namespace {

using enum ThiefKidnapingState;

constexpr int kAskKeeperHint = 200;
constexpr int kFindAndHandOverHint = 201;
constexpr int kSearchHousesHint = 202;
constexpr int kWrongHouseHint = 203;
constexpr int kReturnDiamondsHint = 204;
constexpr float kHintInterval = 15;

constexpr Vec3 kOutsidePawnShop{-210.4f, 1.02f, -250};
constexpr Vec2 kLookFromPawnShop{165, -8};

int DiamondsInBags() {
  int count = 0;
  for (const LootContainer& bag : Loot().itemsInBag) count += bag.CountOf(kDiamondKind);
  return count;
}

bool Lists(const std::vector<std::string>& keys, const std::string& key) {
  return std::ranges::find(keys, key) != keys.end();
}

bool IsSold(const std::string& key) {
  return Lists(Loot().allSold, key);
}

/// In one of his bags, or in his box.
bool IsCarried(const StealableItem& item) {
  const auto holdsIt = [&](const LootContainer& container) {
    return Lists(container.UniqueKeys(), item.uniqueKey);
  };
  return std::ranges::any_of(Loot().itemsInBag, holdsIt) || holdsIt(Loot().itemsCarBox);
}

void Play(Object& scene) {
  Timeline& timeline = scene.Get<Timeline>();
  timeline.SetEnabled(true);
  timeline.Play();
}

void Stop(Object& scene) {
  Timeline& timeline = scene.Get<Timeline>();
  timeline.Stop();
  timeline.SetEnabled(false);
}

}  // namespace

void ThiefKidnapCutScene::OnStart() {
  // The keys are kept apart because a diamond's handle may be empty later, while its key is still
  // needed to look it up among the sold items. They keep the order of `allDimonds`, which
  // LayOutSearch relies on.
  for (const Handle<StealableItem> diamond : allDimonds) uniqueKeys.push_back(diamond->uniqueKey);
  Level().PlayerOutFromPawnShop.Add(*this, [this] { CheckForDimonds(); });
  CheckForChangingsWithInfo();
}

void ThiefKidnapCutScene::OnDisable() {
  // The level manager may already be gone when this object is disabled.
  if (LevelManager::Instance()) Level().PlayerOutFromPawnShop.Remove(*this);
}

bool ThiefKidnapCutScene::IsFamilyHeld() const {
  return thiefKidnapingState == FamilyKidnap || thiefKidnapingState == thiefVisitedPawnShop;
}

void ThiefKidnapCutScene::CheckForDimonds() {
  if (thiefKidnapingState != none) return;
  const auto sold = std::ranges::count_if(uniqueKeys, IsSold);
  // One diamond sold and one in a bag already empty the display, but the scene needs both sold. If
  // PlayCutScene declines, the state stays `none`, and the next exit from the pawn shop tries
  // again.
  if (DiamondsInBags() + sold >= kDiamondCount) HideFirstDiamonds();
  if (sold == kDiamondCount) PlayCutScene(0);
}

void ThiefKidnapCutScene::PlayCutScene(int positionIndex) {
  LevelManager& level = Level();
  // During the search this call only repeats the hint; the state test below then returns.
  if (thiefKidnapingState == thiefVisitedPawnShop) level.ShowInstruction(kSearchHousesHint);
  // His controls are hidden in a car, under a panel and during any scene, this one included.
  const bool isFree = !level.isPlayerInCar && Refs().playerControles->IsActive();
  if (thiefKidnapingState != none || !isFree || !level.IshouseBaught) return;

  level.CallTogglePause(true);
  Toggglecars(false);
  familyAtHome->SetActive(false);
  const BasicTransformData& pose = positionsOfCutScenes.at(positionIndex);
  thiefKidnapFirstCutScene->SetPose(pose.position, FromEuler(pose.rotation));
  Refs().environmentLight->SetActive(false);
  thiefKidnapFirstCutScene->SetActive(true);
  BeginScene(*thiefKidnapFirstCutScene);
  ads::ShowBanner();
}

void ThiefKidnapCutScene::StartTalkCutScene() {
  auto& writer = Owner().Get<SelfTypeWriter>();
  writer.donName = donName;
  writer.ThiefName = ThiefName;
  // The speakers' names must be set before this, as they are read when each line starts. When the
  // talk is over, the writer itself calls StartTrowCutScene.
  writer.StartTalking(TalkSold);
  Stop(*thiefKidnapFirstCutScene);
  Play(*thiefTalkCutScenes.at(0));
}

void ThiefKidnapCutScene::StartTrowCutScene() {
  Stop(*thiefTalkCutScenes.at(0));
  Play(*thiefThrowCutScene);
}

void ThiefKidnapCutScene::EndCutScene() {
  Stop(*thiefThrowCutScene);
  // The root can go only now, since the talk and throw scenes lie below it.
  thiefKidnapFirstCutScene->SetActive(false);
  Refs().environmentLight->SetActive(true);
  EndScene(FamilyKidnap);
  // Shown after EndScene, which hides the instruction panel and would take this hint with it.
  Level().ShowInstruction(kAskKeeperHint);
  Refs().FPSplayer->SetPose(thiefForPosition->Position(), thiefForPosition->Rotation());
  Toggglecars(true);
  Level().CallTogglePause(false);
}

void ThiefKidnapCutScene::PlayPawnShopCutScene() {
  if (thiefKidnapingState != FamilyKidnap || Level().isPlayerInCar) return;
  // Keeps CheckInstructions from showing its hint over the scene; the state is still FamilyKidnap
  // until the scene ends.
  isThiefKidnapPawnShopCutSceneRunning = true;
  StartTalkingWithShoopkeper();
  pawnShopReachedCheck->SetActive(false);
  // Activated for the sake of the pawn shop scene below it; its own timeline is not started.
  thiefKidnapFirstCutScene->SetActive(true);
  BeginScene(*thiefPawnShopCutScene);
  ads::ShowBanner();
}

void ThiefKidnapCutScene::StartTalkingWithShoopkeper() {
  auto& writer = Owner().Get<SelfTypeWriter>();
  writer.donName = shoopkeperName;
  writer.ThiefName = ThiefName;
  // The lines are only stored here, and each one waits for a call to playOndemond.
  writer.CallOnDemond(shopkeeperTalk);
}

void ThiefKidnapCutScene::EndPawnShopCutScene() {
  Stop(*thiefPawnShopCutScene);
  thiefKidnapFirstCutScene->SetActive(false);
  Object& player = *Refs().FPSplayer;
  player.FindInChildren<Look>()->SetAngles(kLookFromPawnShop);
  player.SetPosition(kOutsidePawnShop);
  isThiefKidnapPawnShopCutSceneRunning = false;
  Refs().environmentLight->SetActive(true);
  // The new state lays out the search, so from here on the diamonds are in their hiding places.
  EndScene(thiefVisitedPawnShop);
  Level().ShowInstruction(kFindAndHandOverHint);
}

void ThiefKidnapCutScene::valifyHouseOfDimond() {
  for (int index = 0; index < std::ssize(thiefDimondsHouseInfo); ++index) {
    if (thiefDimondsHouseInfo[index].isGemAvialable) valifyHouseOfDimond(index);
  }
}

void ThiefKidnapCutScene::valifyHouseOfDimond(int Index) {
  const ThiefDimondsHouseInfo& house = thiefDimondsHouseInfo.at(Index);
  if (!house.isGemAvialable) {
    // A house without the diamonds is ticked off when the player leaves it.
    house.checkBox->Owner().Child(0).SetActive(true);
    return Level().ShowInstruction(kWrongHouseHint);
  }
  if (DiamondsInBags() == kDiamondCount) {
    // Switches the repeating hint in CheckInstructions from searching to returning the diamonds.
    dimondsFound = true;
    dimondInfoPanel->SetActive(false);
  }
  Level().ShowInstruction(kReturnDiamondsHint);
}

void ThiefKidnapCutScene::DmiondCallReciveFromAgent() {
  // Both diamonds have to be in the bags, and the player on foot.
  if (Level().isPlayerInCar || DiamondsInBags() != kDiamondCount) return;
  agentAtThiefHouse->SetActive(false);
  PlayFamilyReleseCutScene();
}

void ThiefKidnapCutScene::PlayFamilyReleseCutScene() {
  // The agent is already present in FamilyKidnap, but the release can start only after the visit
  // to the pawn shop.
  if (thiefKidnapingState != thiefVisitedPawnShop) return;
  Level().CallTogglePause(true);
  Toggglecars(false);
  diamondReciveCaller->SetActive(false);
  thiefFamilyReleseCutScene->SetActive(true);
  BeginScene(*thiefFamilyReleseCutScene);
}

void ThiefKidnapCutScene::EndFamilyReleseCutScene() {
  FamilyStatus& family = Refs().family;
  family.isFamilyMovedToNewHouse = family.isMonenyGivenToFamily = true;
  Loot().removeDimonds();
  Stop(*thiefFamilyReleseCutScene);
  thiefFamilyReleseCutScene->SetActive(false);
  // Brings the family back and removes the agent and the search. The hint loop sees the new state
  // when its current wait is over.
  EndScene(FamilyKidnapRelese);
  Toggglecars(true);
  CutSceneCompletePanel->SetActive(true);
  Level().CallTogglePause(false);
  Refs().cutSceceManager->CheckForDestory();
}

void ThiefKidnapCutScene::BeginScene(Object& scene) {
  LevelManager& level = Level();
  isThiefKidnapCutSceneRunning = true;
  level.hileInstrucetionpanel();
  if (level.isWeaponHold) {
    level.HideLocal();
    level.ShowHands();
  }
  level.ToggleUi(false);
  Play(scene);
}

void ThiefKidnapCutScene::EndScene(ThiefKidnapingState next) {
  ads::HideBanner();
  Level().hileInstrucetionpanel();
  Level().ToggleUi(true);
  isThiefKidnapCutSceneRunning = false;
  // Must be set before the next call, which derives everything from it.
  thiefKidnapingState = next;
  CheckForChangingsWithInfo();
}

void ThiefKidnapCutScene::Toggglecars(bool value) {
  Refs().ShowCars(value);
}

void ThiefKidnapCutScene::CheckForChangingsWithInfo() {
  const bool isHeld = IsFamilyHeld();
  const bool isSearching = thiefKidnapingState == thiefVisitedPawnShop;
  // Worked out afresh from the bags, because it is not part of the state: a game loaded with both
  // diamonds in hand goes straight to the returning hint.
  dimondsFound = isSearching && DiamondsInBags() == kDiamondCount;

  familyAtHome->SetActive(!isHeld);
  particleAtPawnShop->SetActive(!isHeld);
  agentAtThiefHouse->SetActive(isHeld);
  diamondReciveCaller->SetActive(isHeld);
  pawnShopReachedCheck->SetActive(thiefKidnapingState == FamilyKidnap);
  DummyDimonds.at(0)->Owner().Parent()->SetActive(isSearching);
  dimondTriggers->SetActive(isSearching);
  dimondInfoPanel->SetActive(isSearching && !dimondsFound);
  if (thiefKidnapingState != none) HideFirstDiamonds();
  // Must follow HideFirstDiamonds, because it shows an unsold first diamond again, at its hiding
  // place.
  if (isSearching) LayOutSearch();

  // Every change of state comes through here, so the flag keeps a second loop from starting. A
  // loop already running picks up the new state by itself.
  if (!isCheckingInstructionRunning) StartRoutine(CheckInstructions());
}

void ThiefKidnapCutScene::HideFirstDiamonds() {
  for (const Handle<StealableItem> diamond : allDimonds) {
    if (diamond) diamond->Owner().SetActive(false);
  }
  for (const Handle<Object> box : dimondsBox) {
    if (box) box->SetActive(false);
  }
}

// Each hiding place gets one diamond: the first one if that is unsold, or else its stand-in. So
// there are two in all, counting any that he already carries.
void ThiefKidnapCutScene::LayOutSearch() {
  for (const ThiefDimondsHouseInfo& house : thiefDimondsHouseInfo) {
    house.houseName->text = house.name;
    house.checkBox->Owner().Child(0).SetActive(false);
  }
  for (std::size_t index = 0; index < DummyDimonds.size(); ++index) {
    StealableItem& standIn = *DummyDimonds[index];
    const bool isUnsold = index < uniqueKeys.size() && !IsSold(uniqueKeys[index]);
    StealableItem& diamond = isUnsold ? *allDimonds[index] : standIn;
    standIn.Owner().SetActive(false);
    diamond.Owner().SetPosition(standIn.Owner().Position());
    diamond.Owner().SetActive(!IsCarried(diamond));
  }
}

Routine ThiefKidnapCutScene::CheckInstructions() {
  isCheckingInstructionRunning = true;
  co_await NextFrame();
  // The state is read anew on each round, so one loop serves both held states and ends with the
  // release, up to one interval late.
  while (IsFamilyHeld()) {
    if (thiefKidnapingState == thiefVisitedPawnShop) {
      Level().ShowInstruction(dimondsFound ? kReturnDiamondsHint : kSearchHousesHint);
    } else if (!isThiefKidnapPawnShopCutSceneRunning) {
      Level().ShowInstruction(kAskKeeperHint);
    }
    co_await Seconds(kHintInterval);
  }
  isCheckingInstructionRunning = false;
}

void DimondCheckTrigger::OnTriggerExit(Collider& /*other*/) {
  // The check comes on the way out, once the house could be searched. The index must be a position
  // in `thiefDimondsHouseInfo`, as it is looked up there with `at`.
  Refs().thiefKidnapCutScene->valifyHouseOfDimond(indexForDiondCheck);
}

void AgentAtThiefHouse::PickUpItem() {
  Refs().thiefKidnapCutScene->DmiondCallReciveFromAgent();
}

}  // namespace morvane
