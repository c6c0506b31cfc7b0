/*
 * Leads the player through the first heist as a chain of steps held in `step`. Each frame OnFrame
 * asks IsStepDone whether the awaited deed is done, and StartTotorial then calls the method that
 * records the next step, clears the old target's marks and sets new ones. Goal derives the current
 * target from the same step and from where he stands. The two map clicks move pointers and unlock
 * the map's exit but leave `step` alone. A lost bag sends him back to the door, so later steps
 * must bear running twice with their targets gone.
 */
#include "core/effects/highlights.h"
#include "core/level_manager.h"
#include "core/referance_manager.h"
#include "loot/door.h"
#include "loot/steal_manager.h"
#include "platform/kits/minimap/map_item.h"
#include "platform/kits/minimap/minimap.h"
#include "platform/kits/touch/joystick.h"
#include "platform/ui/ui_image.h"
#include "services/events.h"
#include "story/tutorials/totorial_control.h"
#include "story/tutorials/ui_tutorial_controler.h"
#include "vehicles/car_bag.h"

namespace morvane {
namespace {

/// A little less than the laptop and the TV fetch.
constexpr int kLeastTakings = 2000;

constexpr int kTakeLaptopHint = 103;
constexpr int kTakeTvHint = 104;
constexpr int kLoadTvHint = 105;
constexpr int kGetInHint = 106;
constexpr int kDriveToPawnShopHint = 107;
constexpr int kUnloadTvHint = 109;
constexpr int kSellTvInTrunkHint = 111;
/// With nothing left to sell, it sends him out of the shop.
constexpr int kSellTvHint = 113;
constexpr int kTapPawnShopHint = 117;
constexpr int kSetDestinationHint = 118;
constexpr int kCloseMapHint = 119;

// When the steps are replayed after a lost bag, some of what they touch is gone.

void Show(Handle<Object> object, bool isShown) {
  if (object) object->SetActive(isShown);
}

// Tags the target as usable and outlines it. Unmark takes back the outline alone, so a step that
// must also end the use sets kUntagged itself.
void Offer(Handle<Object> target) {
  if (!target) return;
  target->SetTag(kUsableTag);
  AnimateOutline::AddTo(*target);
}

void Unmark(Handle<Object> target) {
  if (target) AnimateOutline::RemoveFrom(*target);
}

bool IsMapOpen() {
  return Refs().mniMap->Get<Minimap>().IsFullScreen();
}

}  // namespace

// At most one step is passed per frame, so on a replay the steps already fulfilled go by one frame
// at a time. The bag check compares with `>=` and therefore counts on Step keeping the order of
// play.
void TotorialControl::OnFrame() {
  if (!isTotorialRunning) return;
  if (IsStepDone()) StartTotorial();
  // StartTotorial may just have ended the heist while `step` still reads kSellTv; without this
  // second test the hint below could appear after the end.
  if (!isTotorialRunning) return;
  // Without a bag he cannot go on, so he is sent back to the step that hands it to him.
  if (step >= kOpenDoor && !Loot().isPlayerHaveBag) step = kOpenDoor;
  // The exchange stands last, so the flag is set only when the TV is gone at the last step, and
  // the hint comes once instead of every frame.
  if (step == kSellTv && IsTvSold() && !std::exchange(wasToldToLeave_, true)) {
    Level().ShowInstruction(kSellTvHint);
    particleAtPawnShop->SetActive(true);
  }
}

bool TotorialControl::IsStepDone() const {
  const LevelManager& level = Level();
  const Handle<Object> laptop = firstStealAbleItemToHighLight;
  switch (step) {
    case kNotStarted:
      return false;
    case kTryDoor:
      return Refs().openLock->IsActive();
    case kOpenDoor:
      return HouseDoor->Get<Door>().playDoorAnimation || HouseDoor->Get<Door>().isOpen;
    case kTakeLaptop:
      return !laptop || !laptop->IsActive();
    case kTakeTv:
    case kUnloadTv:
      return HoldsTv() || IsTvSold();
    // The sold test comes first because the handle is empty by then and must not be dereferenced.
    case kLoadTv:
      return IsTvSold() ||
             secondStealAbleItemToHighLight->IsWithin(*Refs().CarDikiTrunkForPaceItem[kFirstCar]);
    case kGetIn:
      return level.isPlayerInCar;
    case kOpenMap:
      return IsMapOpen();
    case kCloseMap:
      return !IsMapOpen();
    case kSellLaptop:
      return Loot().ItemsInBage() == 0;
    // One who already holds the TV needs no open trunk; kUnloadTv then passes on the next frame.
    case kOpenTrunk:
      return carTrunkToHighLight->Get<Door>().isOpen || HoldsTv();
    // Selling is not enough: he must also have left the shop with the takings. One who began with
    // 500 needs a total of at least 2500.
    case kSellTv:
      return Loot().ItemsInBage() == 0 && Loot().isShownItemPlaceEmpty &&
             !level.isPlayerInPawnShop && level.totalMoney >= savedMoney + kLeastTakings;
  }
  return false;
}

bool TotorialControl::HoldsTv() const {
  return !IsTvSold() && secondStealAbleItemToHighLight->IsWithin(*Refs().parentOfShowableItem);
}

Handle<Object> TotorialControl::Goal() const {
  if (!isTotorialRunning) return {};
  switch (step) {
    case kTakeLaptop:
      return firstStealAbleItemToHighLight;
    case kTakeTv:
    case kUnloadTv:
      return secondStealAbleItemToHighLight;
    // Two legs share this step: out through the house door first, then on to the trunk.
    case kLoadTv:
      return Level().isplayerInHouse ? HouseDoor : carTrunkToHighLight;
    case kOpenTrunk:
      return carTrunkToHighLight;
    case kGetIn:
      return frontDoorTohighLight;
    // Inside the shop the counter is the goal until the TV is sold; after that it is the marker
    // again, which leads him away from the counter.
    case kSellLaptop:
    case kSellTv:
      return Level().isPlayerInPawnShop && !IsTvSold() ? pawnShopCounter : particleAtPawnShop;
    default:
      return {};
  }
}

// Switches on the step just finished, not on the one to come. With kNotStarted it begins the
// heist, which is how OnLearnBtnclick uses it.
void TotorialControl::StartTotorial() {
  switch (step) {
    case kNotStarted:
      return Begin();
    case kTryDoor:
      step = kOpenDoor;
      return itemsToHide.back()->SetActive(false);
    case kOpenDoor:
      return PointAtLaptop();
    case kTakeLaptop:
      return PointAtTv();
    case kTakeTv:
      return PointAtTrunk();
    case kLoadTv:
      return PointAtDriversDoor();
    case kGetIn:
      return PointAtMinimap();
    case kOpenMap:
      return PointAtPawnShopIcon();
    case kCloseMap:
      return PointDownTheRoad();
    case kSellLaptop:
      return PointAtTrunkAgain();
    case kOpenTrunk:
      return PointAtTvInTrunk();
    case kUnloadTv:
      return PointAtCounter();
    // CompleteTotorial also serves the crowbar errand, so what belongs to this heist alone is
    // ended before it.
    case kSellTv:
      events::Send("T_LED_Sold");
      EndFirstHeist();
      return CompleteTotorial();
  }
}

void TotorialControl::PointAtLaptop() {
  step = kTakeLaptop;
  Offer(firstStealAbleItemToHighLight);
  // These buttons stay locked through the remaining steps; EndFirstHeist unlocks them.
  AllowLootButtons(false);
  Level().ShowInstruction(kTakeLaptopHint);
  events::Send("T_Jefferson_House_Door_Opened");
  // Begin has handed the bag over on the first pass. This is for the replay, which comes here as
  // soon as the door counts as open.
  if (!Loot().isPlayerHaveBag) bagTodrop->Get<CarBag>().PickUpItem();
  Refs().joyStic->axes = Joystick::Axes::Both;
}

void TotorialControl::PointAtTv() {
  step = kTakeTv;
  Show(footPath, false);
  Unmark(firstStealAbleItemToHighLight);
  const Handle<Object> tv = secondStealAbleItemToHighLight;
  Offer(tv);
  if (tv && tv->ChildCount() > 0) tv->Child(0).SetActive(true);
  Level().isUiTutorialRunning = false;
  Level().ShowInstruction(kTakeTvHint);
  events::Send("T_Laptop_Picked");
  if (uiTutorialScript) uiTutorialScript->HideLaptopInstruction();
}

void TotorialControl::PointAtTrunk() {
  step = kLoadTv;
  Unmark(secondStealAbleItemToHighLight);
  Offer(carTrunkToHighLight);
  for (const auto guide : {ArrowOnWall, particleAtTrunk, backFootPath}) Show(guide, true);
  Level().ShowInstruction(kLoadTvHint);
  if (uiTutorialScript) uiTutorialScript->secondItemPicked = true;
}

void TotorialControl::PointAtDriversDoor() {
  step = kGetIn;
  for (const auto spent :
       {ArrowOnWall, particleAtTrunk, arrowInCarTrunk, backFootPath, blockCollider}) {
    Show(spent, false);
  }
  Unmark(carTrunkToHighLight);
  // The TV loses its tag while he is to drive; PointAtTvInTrunk offers it again.
  if (!IsTvSold()) secondStealAbleItemToHighLight->SetTag(kUntagged);
  Offer(frontDoorTohighLight);
  // Begin hid this through ShowDistractions, so he cannot get into the car before this step.
  carGetInbutton->SetActive(true);
  particleAtFrontDoor->SetActive(true);
  Level().ShowInstruction(kGetInHint);
  events::Send("T_LED_In_CarTrunk");
}

void TotorialControl::PointAtMinimap() {
  step = kOpenMap;
  particleAtFrontDoor->SetActive(false);
  Unmark(frontDoorTohighLight);
  CarExitButton->Owner().SetActive(false);
  UiHideTotorialMapPanel->SetActive(true);
  uiClick->SetActive(true);

  pawnShop->Icon()->color = kWhite;
  pawnShop->IconButton()->interactable = true;
  // So that the map opens with the pawn shop in view.
  pawnShop->map->Mark(pawnShop->info);
  AllowMap(true);
  // The exit stays locked until MapSetDestinationClick, so the map cannot be closed by it before
  // the route is set.
  AllowMapExit(false);
  // On a replay the flag is still true from the last pass. The map clicks would then return early
  // and the exit would never be unlocked.
  isClearSetdestination = false;
  Level().ShowInstruction(kTapPawnShopHint);
  events::Send("T_Car_DrivingDoor_Opened");
}

// The step already waits for the map to close, though two taps are still to come; they change
// hints and pointers, not the step.
void TotorialControl::PointAtPawnShopIcon() {
  step = kCloseMap;
  uiClick->SetActive(false);
  uiClickOnBigView->SetActive(true);
  clickIconPawn->SetActive(true);
  Level().ShowInstruction(kTapPawnShopHint);
}

void TotorialControl::MapIconClick() {
  if (isClearSetdestination) return;
  Level().ShowInstruction(kSetDestinationHint);
  events::Send("T_Map_PawnShop_Click");
  clickIconPawn->SetActive(false);
  clickIconPawnB->SetActive(true);
  HifeInfobtn->SetActive(false);
}

void TotorialControl::MapSetDestinationClick() {
  if (isClearSetdestination) return;
  Level().ShowInstruction(kCloseMapHint);
  clickIconPawnB->SetActive(false);
  clickIconPawnC->SetActive(true);
  AllowMapExit(true);
  HifeInfobtn->SetActive(true);
}

void TotorialControl::PointDownTheRoad() {
  step = kSellLaptop;
  isClearSetdestination = true;
  for (const auto spent :
       {clickIconPawnC, uiClickOnBigView, UiHideTotorialMapPanel, particleAtGarage, lineBlocker}) {
    Show(spent, false);
  }
  for (const auto guide : {particleAtPawnShop, roadSigns, salePointer}) Show(guide, true);
  // An outline without the tag: the TV is shown in the trunk but not yet offered.
  if (!IsTvSold()) AnimateOutline::AddTo(*secondStealAbleItemToHighLight);
  frontDoorTohighLight->SetTag(kUntagged);
  AllowMap(false);
  Level().ShowInstruction(kDriveToPawnShopHint);
}

void TotorialControl::PointAtTrunkAgain() {
  step = kOpenTrunk;
  Offer(carTrunkToHighLight);
  particleAtTrunk->SetActive(true);
  Level().ShowInstruction(kUnloadTvHint);
  events::Send("T_LaptopSold");
}

void TotorialControl::PointAtTvInTrunk() {
  step = kUnloadTv;
  Unmark(carTrunkToHighLight);
  particleAtTrunk->SetActive(false);
  Offer(secondStealAbleItemToHighLight);
  if (!IsTvSold()) Level().ShowInstruction(kSellTvInTrunkHint);
}

void TotorialControl::PointAtCounter() {
  step = kSellTv;
  Unmark(secondStealAbleItemToHighLight);
  particleAtPawnShop->SetActive(true);
  // With the TV already sold, OnFrame gives this hint itself later in the same frame.
  if (!IsTvSold()) Level().ShowInstruction(kSellTvHint);
}

}  // namespace morvane
