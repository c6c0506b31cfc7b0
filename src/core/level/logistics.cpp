/*
 * Moves bags and boxes between the player and cars, and handles the black market, the credits shop
 * and the purchase of the house. CurrentActionOnCar remembers the car's bag place in
 * currentActionObject, and the bag and box methods that follow work on it, so it has to run first.
 * What the player holds is kept in Loot(), while flags on LevelManager tell which panel is open.
 * Entering the market or the shop pauses the game through CallTogglePause, and leaving resumes it.
 */
#include <fmt/core.h>

#include "core/level_manager.h"
#include "core/money.h"
#include "core/referance_manager.h"
#include "loot/black_market.h"
#include "loot/steal_manager.h"
#include "loot/stealable_item.h"
#include "loot/timer.h"
#include "platform/audio/audio_source.h"
#include "platform/kits/vehicle/vehicle_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/storage/preferences.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "platform/ui/world_text.h"
#include "services/ads.h"
#include "services/events.h"
#include "story/quests_manager.h"
#include "story/thief_kidnap_cut_scene.h"
#include "story/tutorials/totorial_control.h"
#include "vehicles/car_bag.h"

namespace morvane {
namespace {

constexpr int kBagDroppedHint = 69;
constexpr int kHandsFullHint = 76;
constexpr int kPutBoxOnSeatHint = 122;

constexpr int kLeftBlackMarket = 3;

// Changes the alpha alone; a crosshair object that is inactive stays hidden whatever is passed.
void ShowCrosshair(bool isShown) {
  Refs().crossHair->Get<UiRect>().alpha = isShown ? 1 : 0;
}

void RequestAdAfterTutorial(const std::string& placement) {
  if (Preferences::Get().Int("isTotorialViewed") == 1) ads::RequestInterstitial(placement);
}

std::string PriceTagOf(const StealableItem& item) {
  const bool isRansom =
      item.key == kDiamondKind &&
      Refs().thiefKidnapCutScene->thiefKidnapingState == ThiefKidnapingState::thiefVisitedPawnShop;
  return fmt::format("<line-height=60%>{}\n<size=60%><color=#E6E048><b>{}{}c</b></color></size>",
                     item.ItemName, FormatMoney(item.price), isRansom ? "+" : "");
}

}  // namespace

// A place that already holds a bag gets the bag panel whatever canPutItems says; that flag just
// chooses between the other two panels.
void LevelManager::CurrentActionOnCar(CarBag& obj, bool canPutItems) {
  const ReferanceManager& refs = Refs();
  currentActionObject = obj;
  ShowCrosshair(false);
  const Handle<Object> boxPanel = canPutItems ? refs.pickPannel : refs.DropPannel;
  (obj.HasBag() ? refs.DropBagPannel : boxPanel)->SetActive(true);
}

void LevelManager::DropBag() {
  ShowCrosshair(true);
  // In tutorial A the bag stays with the player and the crosshair comes back.
  if (isTotorialAisRuuning) return;
  events::Send("GP_FirstBagDropped");
  currentActionObject->bagNumber = Loot().currentBag;
  currentActionObject->SetBag(true);
  // currentBag keeps the number of the dropped bag, so this flag is what tells that the player has
  // none.
  Loot().isPlayerHaveBag = false;
  ShowInstruction(kBagDroppedHint);
  Loot().CheckBagFilling();
}

void LevelManager::RepcaleBag() {
  ShowCrosshair(true);
  // With bag 2 on the player and bag 1 in the car, the player leaves with 1 and the car keeps 2.
  // The player has a bag before and after, so isPlayerHaveBag needs no change.
  std::swap(currentActionObject->bagNumber, Loot().currentBag);
  currentActionObject->SetBag(true);
  Loot().CheckBagFilling();
}

void LevelManager::pickBag() {
  ShowCrosshair(true);
  events::Send("GP_SecondBagPicked");
  // The old number is overwritten, not stored, so this suits a player without a bag; RepcaleBag is
  // the one that swaps.
  Loot().currentBag = currentActionObject->bagNumber;
  Loot().isPlayerHaveBag = true;
  currentActionObject->SetBag(false);
}

void LevelManager::DropBox() {
  currentActionObject->SetBox(true);
  LetGoOfBox();
  if (currentActionObject->Owner().IsWithin(*Refs().offroadTruck)) {
    events::Send("GP_NewCarStorageBoxShifted");
  }
}

void LevelManager::pickBox(bool isCallfromBlackMarkeet) {
  ShowCrosshair(true);
  // Something is in the player's hands. At a car the box is refused with a hint, but a box from
  // the market makes the player drop the item first.
  if (!Loot().isShownItemPlaceEmpty) {
    if (!isCallfromBlackMarkeet) return ShowInstruction(kHandsFullHint);
    Loot().DropItemWithCrowbarbtn();
  }
  if (isCallfromBlackMarkeet || dropBoxCheck) {
    isPlayerBuyBoxFromBlackMarket = true;
  } else {
    // The box came from the car, so the car must lose it. In the branch above it has another
    // source and the car stays untouched.
    currentActionObject->SetBox(false);
  }
  CarryBox();
}

void LevelManager::PutItemsInBox() {
  ShowCrosshair(true);
  Loot().StorageBtnClick();
}

// LetGoOfBox is the counterpart and must undo whatever is set here; the arms come back later
// through ShowHands.
void LevelManager::CarryBox() {
  FreeHandsForCarrying();
  Refs().handsWithBox->SetActive(true);
  Loot().isPlayerHoldCarBox = true;
  dropBoxBtn->SetActive(true);
}

void LevelManager::BoxDropFromBtn() {
  // In the pawn shop the box stays in the player's hands.
  if (isPlayerInPawnShop) return ShowCrosshair(true);
  const Object& player = *Refs().FPSplayer;
  // Placed before it is activated and handed to physics, so it falls from the player and not from
  // where it last lay.
  dropAbleBox->SetPose(player.Child(0).Position(), player.Rotation());
  dropAbleBox->SetActive(true);
  dropAbleBox->Get<Rigidbody>().SetKinematic(false);
  LetGoOfBox();
  Refs().DropItemSound->Play();
}

void LevelManager::LetGoOfBox() {
  constexpr float kHandsReturnAfter = 0.5f;
  ShowCrosshair(true);
  Refs().handsWithBox->SetActive(false);
  Loot().isPlayerHoldCarBox = dropBoxCheck = false;
  dropBoxBtn->SetActive(false);
  // The arms return half a second after the box has gone, so for that time neither pair of hands
  // is shown.
  CallLater("ShowHands", kHandsReturnAfter, [this] { ShowHands(); });
}

void LevelManager::FreeHandsForCarrying() {
  HideLocal();
  Refs().playerArms->SetActive(false);
}

// Showing needs an object with a BoxCollider and a StealableItem; hiding reads neither. Without a
// manager or a tag the call does nothing.
void LevelManager::ToggleTextOnObject(const Object& object, bool value) {
  const Handle<Object> tag = referanceManager ? referanceManager->objectInfoText : nullptr;
  if (!tag) return;
  tag->SetActive(value);
  if (!value) return;
  const Bounds bounds = object.Get<BoxCollider>().WorldBounds();
  // Centred over the item at its top: bounds around (2, 1, 5) that are 1 high put the tag at (2,
  // 1.5, 5).
  tag->SetPosition({bounds.Center().x, bounds.max.y, bounds.Center().z});
  tag->Child(0).Get<WorldText>().text = PriceTagOf(object.Get<StealableItem>());
}

void LevelManager::PlayerEnterInBlackMarket(int _index) {
  if (isTotorialAisRuuning) return;
  TotorialControl::Report(TotorialControl::kEnterMarket);
  ads::HideBanner();
  ads::HideRectangle();
  CallTogglePause(true);
  PlayClick();
  StopCar2();
  Refs().BlackMarkeetPannel->SetActive(true);
  Refs().BMM->CurrentDisplayItem(_index);
  ToggleUi(false);
  // While this is set ShowInstruction shows no hints, and closing the credits shop leaves the
  // minimap hidden.
  isPlayerInBlackMarkeet = true;
  events::Send("GP_BlackMarket_Entered");
}

void LevelManager::PlayerOutFromBlackMarket() {
  constexpr float kReminderDelay = 3;
  TotorialControl::Report(TotorialControl::kLeaveMarket);
  CallTogglePause(false);
  PlayClick();
  Refs().moneyTextAnimation2->SetActive(false);
  Refs().BlackMarkeetPannel->SetActive(false);
  ToggleUi(true);
  // Must be cleared before the box hint below, which ShowInstruction would otherwise drop.
  isPlayerInBlackMarkeet = false;
  events::Send("GP_BlackMarket_Exit");
  lastAction = kLeftBlackMarket;
  // Reading the flag also clears it, so one box leads to one pair of hints. The second call renews
  // the banner after 3 seconds, so outside the tutorials it stays for about 13 seconds in all.
  if (std::exchange(isPlayerBuyBoxFromBlackMarket, false)) {
    ShowInstruction(kPutBoxOnSeatHint);
    CallLater("BlackMarketInstruction", kReminderDelay,
              [this] { ShowInstruction(kPutBoxOnSeatHint); });
  }
  RequestAdAfterTutorial("BlackMarketClose");
}

void LevelManager::OnOpenNewOfferbtnClick1() {
  PlayClick();
  Refs().minimapParent->SetActive(false);
  ShowCrosshair(false);
  Refs().NewCreaditsPanel->SetActive(true);
  CallTogglePause(true);
  StopCar2();
  events::Send("GP_Shop_Entered");
  events::RVSeen("ShopBackpack", "Backpack");
}

void LevelManager::OnCloseNewOfferBtnClick() {
  const ReferanceManager& refs = Refs();
  isNewCreditsPanelOpen = false;
  CallTogglePause(false);
  // The shop can lie over the market, the house panel or the garage. The minimap and the
  // crosshair's alpha then stay as that panel left them.
  if (!isPlayerInBlackMarkeet && !isBuyHousePanelOpen && !isGaragePanelOpen) {
    refs.minimapParent->SetActive(true);
    ShowCrosshair(!isPlayerInCar);
  }
  refs.moneyTextAnimation2->SetActive(false);
  refs.crossHair->SetActive(!isPlayerInCar);
  refs.NewCreaditsPanel->SetActive(false);
  PlayClick();
  events::Send("GP_Shop_Exit");
  RequestAdAfterTutorial("ShopClose");
}

void LevelManager::ShowBuyHouseBtn(bool value) {
  Refs().HouseBuyBtn->SetActive(value && !IshouseBaught);
}

void LevelManager::OnBuyHouseMainBtnClick(bool value) {
  PlayClick();
  isBuyHousePanelOpen = value;
  if (value) {
    ads::ShowRectangle();
  } else {
    ads::HideBanner();
    ads::HideRectangle();
  }
  Refs().minimapParent->SetActive(!value);
  ShowCrosshair(!value && !isPlayerInCar);
  Refs().houseInfoPanel->SetActive(value);
}

void LevelManager::BuyBtnPannel() {
  ReferanceManager& refs = Refs();
  // Having exactly kHousePrice is enough and leaves 0. Once the house is bought, another press
  // takes no money.
  if (!IshouseBaught && totalMoney >= kHousePrice) {
    // isMoneyChange makes the purchase count as unsaved, so outside a challenge run restart and
    // home will warn.
    IshouseBaught = isMoneyChange = true;
    totalMoney -= kHousePrice;
    refs.HouseBaughtedTime = Owner().Get<Timer>().GetCurrentTime();
    UpdateMoney();
    refs.HouseBuyBanner->SetActive(false);
    refs.HouseBuyBtn->SetActive(false);
    // It may still be telling him to buy the house.
    hileInstrucetionpanel();
    QuestsManager::Instance()->CheckSpecificTaskQuest(tasks::kHouseBought);
    CallHouseBought();
  }
  Object& outcome = *refs.HouseInfo;
  outcome.FindDescendant("message")->Get<UiText>().text =
      IshouseBaught ? "You Bought The House" : "Insufficient Money";
  outcome.FindDescendant("houseVideoBtn")->SetActive(!IshouseBaught);
  outcome.SetActive(true);
}

void LevelManager::ProgressPannelOkBtnClick() {
  const ReferanceManager& refs = Refs();
  refs.progressPanel->SetActive(false);
  refs.crossHair->SetActive(!isPlayerInCar);
  decideContolesOnCreditsBack();
  StealManager::DeleteChilds(*refs.inventoryButtonParent);
}

void LevelManager::schedualHouseRestoreTime() {
  ReferanceManager& refs = Refs();
  for (int place = 0; place < std::ssize(refs.totalSoldItemsFromHouse); ++place) {
    HouseRestoreData& record = refs.houseRestoreData.at(place);
    int& isScheduled = refs.houseSchedulingInfo.at(place);
    // A place already at 1 keeps its running timer. Asking again on each call would start the wait
    // anew and the place might never restock.
    if (isScheduled != 1) {
      record.Known = isScheduled = Loot().CanScadualHouse(place, houseRestorePersent);
      if (isScheduled) record.restoreTime = Owner().Get<Timer>().SetTimer();
    }
    // These are copied for every place, scheduled or not, so the record follows the current
    // counts.
    record.Sold = refs.totalSoldItemsFromHouse[place];
    record.Schedualed = isScheduled;
    record.ActKnown = refs.houseIsKnownActial.at(place);
  }
  // Marks the schedule as usable: ShowStock ignores houseSchedulingInfo unless this is 1, and
  // RestartNow sets it back to 0.
  Preferences::Get().Set("isloadGame", 1);
}

}  // namespace morvane
