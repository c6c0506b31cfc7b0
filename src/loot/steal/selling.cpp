/*
 * Runs the pawn shop: the sell list, the viewer with its two offers, the sale itself and the money
 * display. Small things are sold from the bag or the box, while a large one must first lie on the
 * desk as showableItemInPawn. SaleBtnclick opens the viewer, an accepted offer leads to
 * saleFromPanal, and Sell settles the item and returns its price for the caller to pay out.
 * selling_ holds what spans these calls: the kind on offer, money still being counted and the
 * review timer.
 */
#include <fmt/core.h>

#include "core/level_manager.h"
#include "core/money.h"
#include "core/referance_manager.h"
#include "loot/pawn_shop.h"
#include "loot/steal_manager.h"
#include "loot/stealable_item.h"
#include "platform/audio/audio_source.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/clock.h"
#include "platform/storage/preferences.h"
#include "platform/ui/control.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "services/ads.h"
#include "services/events.h"
#include "story/quests_manager.h"
#include "story/thief_kidnap_cut_scene.h"

namespace morvane {
namespace {

constexpr float kVideoBonus = 1.5f;
constexpr int kReturnDiamondsHint = 204;
constexpr int kExperiencePerSale = 25;
constexpr float kPauseBetweenSales = 0.5f;
constexpr float kCountLeadIn = 0.3f;
constexpr float kReviewInterval = 3000;

UiText& ViewerText(std::string_view name) {
  return Refs().InfoPanel->FindDescendant(name)->Get<UiText>();
}

// Also refreshes the cash shown in the viewer, so after a sale it has to be called once the money
// has been added.
void ShowQuantity(int quantity) {
  ViewerText("quantity").text = fmt::format("X{}", quantity);
  Refs().infoPannelCashText->text = FormatMoney(Level().totalMoney);
}

void ShowModel(const StealableItem& item) {
  Object& holder = *Refs().InfoObjectParent;
  holder.SetLocalScale(item.infoScale);
  // Undoes the turn that TurnViewer gave the holder while the previous thing was shown.
  holder.SetLocalRotation({});
  Object& model = holder.Child(0);
  // Only the mesh is borrowed for the viewer's own model; the item itself stays where it is.
  model.Get<MeshRenderer>().SetMesh(item.Owner().Get<MeshRenderer>().GetMesh());
  model.SetLocalPosition(item.infoPosition);
  model.SetLocalEuler(item.infoRotation);
}

void MakeOffer(Button& button, float amount, std::function<void()> accept) {
  button.Owner().Child(0).Get<UiText>().text = "SELL FOR " + Coins(amount);
  // The button serves every offer in turn, so the action for the previous one has to go.
  button.clicked.Clear();
  button.clicked.Add(std::move(accept));
  button.Owner().SetActive(true);
}

void AllowSales(bool areAllowed) {
  Refs().sellButtonPawn->interactable = areAllowed;
  Refs().sell2xButton->interactable = areAllowed;
}

void GainExperience(int price) {
  Preferences& preferences = Preferences::Get();
  // Sales earn the fixed amount from the start, but the part that depends on the price only after
  // the tutorial.
  const int bonus = preferences.Int("isTotorialViewed") == 1 ? LevelManager::GetItemXP(price) : 0;
  preferences.Set("currentXP", Level().CurrentXP() + kExperiencePerSale + bonus);
}

Routine CountOnDisplay(int amount) {
  constexpr float kShownFor = 0.8f;
  Object& display = *Refs().moneyTextAnimation;
  UiText& label = display.Child(1).Get<UiText>();
  // Cleared before the display appears, or the last amount would show during the lead-in.
  label.text.clear();
  display.SetActive(true);
  co_await Seconds(kCountLeadIn);
  if (IsCounted(amount)) Refs().moneyCounting->Play();
  co_await CountUp(amount, [&](int counted) { label.text = FormatMoney(counted); });
  Refs().moneyCounting->Stop();
  co_await Seconds(kShownFor);
  display.SetActive(false);
}

}  // namespace

// As it opens, and as a kind runs out; a sale that leaves some of a kind only refreshes it.
void StealManager::OnSaleBtnClickPawnShop() {
  // With nothing left to sell, the visit ends with a count of what it earned.
  if (!FillSellList()) return EndVisit();
  if (ItemsInBage() == 1 && Preferences::Get().Int("isTotorialViewed") == 1) {
    ads::RequestInterstitial("SoldLastItemInBag");
  }
}

bool StealManager::FillSellList() {
  const int bagKinds = ItemsInBage();
  // Bag kinds come first, then box kinds if the box may be used: with 3 in the bag and 2 in the
  // box, row 4 is the box's stack 1.
  const int rowCount = bagKinds + (CanSellFromBox() ? TotalItemsInCarBox() : 0);
  ResizeInventoryList(rowCount);
  if (rowCount == 0) return false;

  for (int row = 0; row < rowCount; ++row) {
    const bool isBox = row >= bagKinds;
    const Item& stack = BagOrBox(isBox).Stacks().at(isBox ? row - bagKinds : row);
    FillInventoryRow(row, stack,
                     {.label = "sell",
                      .info = [=, this, kind = stack.key] { ShowItemInfo(kind, !isBox); },
                      .main = [=, this, kind = stack.key] { SaleBtnclick(kind, isBox); }});
  }
  Refs().inventoryTitle->text = "Pawn Shop";
  ShowInventoryPanel(true);
  return true;
}

void StealManager::EndVisit() {
  ShowInventoryPanel(false);
  // Sales from the bag or box are paid at once, so the display counts from the money noted earlier
  // to the present sum.
  StartRoutine(moneyTextAnimation(Level().lastmoney, Level().totalMoney));
}

void StealManager::SaleBtnclick(int key, bool isBox) {
  if (key == kDiamondKind && Refs().thiefKidnapCutScene->IsFamilyHeld()) {
    return Level().ShowInstruction(kReturnDiamondsHint);
  }
  const bool isLarge = showableItemInfo->isShowableItem(key);
  const Item* stack = BagOrBox(isBox).Find(key);
  // For a large thing the stack may be null and is not read, but the desk must hold the item. For
  // a small one the key must be in the chosen container.
  const StealableItem& item = isLarge ? *showableItemInPawn : *stack->items.front();
  ads::ShowRectangle();
  OpenViewer(item, isLarge ? 1 : stack->quantity());
  const auto price = static_cast<float>(item.price);
  MakeOffer(*Refs().sellButtonPawn, price, [=, this] { saleFromPanal(key, isBox, false); });
  MakeOffer(*Refs().sell2xButton, price * kVideoBonus, [=, this] { SellForRewarded(key, isBox); });
  // Tells onBackBtnClick that an offer was open. ShowItemInfo leaves it unset, so closing a plain
  // view does not bring up the sell list.
  selling_.currentSellId = key;
}

void StealManager::ShowItemInfo(int key, bool isBag) {
  Level().PlayClick();
  Level().hileInstrucetionpanel();
  // In the pawn shop the viewer is for offers alone.
  const Item* stack = BagOrBox(!isBag).Find(key);
  if (Level().isPlayerInPawnShop || !stack) return;
  OpenViewer(*stack->items.front(), stack->quantity());
  // OpenViewer leaves the buttons as they were, and they may still show the last offer.
  Refs().sellButtonPawn->Owner().SetActive(false);
  Refs().sell2xButton->Owner().SetActive(false);
}

void StealManager::OpenViewer(const StealableItem& item, int quantity) {
  Object& panel = *Refs().InfoPanel;
  Level().hileInstrucetionpanel();
  ShowModel(item);
  panel.FindDescendant("icon")->Get<UiImage>().picture = item.itemIcon;
  ViewerText("name").text = item.ItemName;
  ViewerText("price").text = Coins(item.price);
  ShowQuantity(quantity);
  panel.SetActive(true);
  events::RVSeen("ItemSell", "Cash");
  ShowHud(false);
  selling_.canRotateinfoObjectParent = true;
}

void StealManager::onBackBtnClick() {
  const ReferanceManager& refs = Refs();
  // Makes the call harmless when no viewer is open, which DropStoleItem relies on.
  if (!refs.InfoPanel->IsActive()) return;
  ads::HideBanner();
  ads::HideRectangle();
  Level().PlayClick();
  refs.InfoPanel->SetActive(false);
  selling_.canRotateinfoObjectParent = false;
  SellDoorIsOpen = true;

  // Taken and cleared in one step, so the same offer is not handled again on a later close. After
  // a small thing the sell list returns; after a large one it does not.
  const std::optional<int> offered = std::exchange(selling_.currentSellId, std::nullopt);
  if (offered && !showableItemInfo->isShowableItem(*offered)) OnSaleBtnClickPawnShop();
  // Tested after the sell list had its chance to open, because the HUD stays hidden behind an open
  // panel.
  if (!refs.inventoryPanel->IsActive()) ShowHud(true);
}

void StealManager::saleFromPanal(int key, bool isBox, bool isRV) {
  // Both offers are blocked for half a second, so a quick second click does not sell another
  // piece.
  AllowSales(false);
  CallLater("ShowSellButtonsAfterDelay", kPauseBetweenSales, [] { AllowSales(true); });
  Level().PlayClick();
  if (showableItemInfo->isShowableItem(key)) {
    SellFromDesk(isRV);
  } else {
    SellFromStack(key, isBox, isRV);
  }

  constexpr int kSkipped = 2;
  constexpr int kSkippedAndSold = 3;
  Preferences& preferences = Preferences::Get();
  if (preferences.Int("TutorialSkipped") == kSkipped) {
    preferences.Set("TutorialSkipped", kSkippedAndSold);
  }
  CheckBagFilling();
  QuestsManager::Instance()->CheckSellableQuest();
}

void StealManager::SellFromDesk(bool isRV) {
  // Emptied before the sale, so a repeated call finds no item and pays nothing.
  const Handle<StealableItem> item = std::exchange(showableItemInPawn, nullptr);
  if (!item) return;
  // The money is added only when the count on the display ends; until then it is kept in
  // moneyOnItsWay.
  callMoneyAnimationCorotine(Sell(*item, isRV));
  onBackBtnClick();
}

void StealManager::SellFromStack(int key, bool isBox, bool isRV) {
  LootContainer& container = BagOrBox(isBox);
  StealableItem* item = container.TakeNewest(key);
  if (!item) return;
  Level().AddCash(Sell(*item, isRV));
  if (!isBox) SetMapIconPulse(false);
  // The last of a kind closes the viewer, which rebuilds the list or ends the visit. With 3 of a
  // kind, one sale leaves the viewer open at X2.
  if (container.CountOf(key) == 0) return onBackBtnClick();
  ShowQuantity(container.CountOf(key));
  FillSellList();
}

// The item must already be out of its container or off the desk, since it is destroyed here. Its
// key and counter index are read before that.
int StealManager::Sell(StealableItem& item, bool isRV) {
  // The bonus is cut to whole coins: a price of 25 gives 37.5 and pays 37.
  const int amount = isRV ? static_cast<int>(item.price * kVideoBonus) : item.price;
  Preferences& preferences = Preferences::Get();
  GainExperience(item.price);
  preferences.Add("AllSoldItemCatch", amount);
  allSold.push_back(item.uniqueKey);
  AddSoldItemInCouter(item.Owner().Get<Items>().counterIndex, /*isCash=*/false);
  Refs().saleSound->Play();
  item.Owner().SetActive(false);
  item.Owner().Destroy();
  return amount;
}

void StealManager::SellForRewarded(int key, bool isBox) {
  Level().PlayClick();
  // The sale waits for the callback. By then the item may be gone, in which case the sale finds
  // nothing and pays nothing.
  ads::RequestRewardedVideo(*this, [=, this] { saleFromPanal(key, isBox, /*isRV=*/true); });
  events::Send("RAD_Sell_Items");
}

void StealManager::AddSoldItemInCouter(int counterIndex, bool isCash) {
  ++Refs().totalSoldItemsFromHouse.at(counterIndex);
  // A sold item moves from held to sold, so the number left in its house stays the same. Cash was
  // not counted as held, so it only raises the sold count.
  if (!isCash) --Refs().totalSteelItems.at(counterIndex);
}

void StealManager::PlaceShowAbleItemInPawnShop() {
  StealableItem* item = HeldItem();
  // The door closes when a thing is laid on the desk and opens again in onBackBtnClick, so only
  // one offer runs at a time.
  if (!SellDoorIsOpen || !item) return;
  ShowableItemsBag.Remove(*item);
  SetHandsFull(false);
  item->Owner().SetParent(&*Refs().showableItemParentPawn);
  showableItemInfo->Setorientation(item->key, item->Owner());
  Release(*item);
  ThingPlacedOnTable(*item);
}

void StealManager::ThingPlacedOnTable(StealableItem& item) {
  // A second report of the thing already on the desk changes nothing.
  if (showableItemInPawn.OrNull() == &item || !SellDoorIsOpen) return;
  // One that he left here unsold is no longer his to carry, until he takes it again.
  if (showableItemInPawn) RemoveItemStealCount(*showableItemInPawn);
  // Set before SaleBtnclick, which takes a large item from here and not from a container.
  showableItemInPawn = item;
  SellDoorIsOpen = false;
  SaleBtnclick(item.key, /*isBox=*/false);
}

void StealManager::TurnViewer() {
  constexpr float kDegreesPerSecond = 180;
  if (!selling_.canRotateinfoObjectParent) return;
  Object& holder = *Refs().InfoObjectParent;
  holder.SetLocalRotation(holder.LocalRotation() *
                          FromYaw(kDegreesPerSecond * Clock::Get().RealDelta()));
}

void StealManager::AdvanceReviewTimer() {
  if (selling_.reviewWaitingTimer < kReviewInterval) {
    selling_.reviewWaitingTimer += Clock::Get().Delta();
  } else {
    // Once the interval has passed, moneyTextAnimation may ask for a review again.
    selling_.showOneTimeReviewPannel = false;
  }
}

void StealManager::callMoneyAnimationCorotine(int TotalAmount) {
  StartRoutine(moneyTextAnimation3(TotalAmount));
}

Routine StealManager::moneyTextAnimation3(int amount) {
  // Counted as on its way from the first moment, so a save during the animation includes it.
  selling_.moneyOnItsWay += amount;
  Level().isMoneyChange = true;
  const int savesBefore = savesMade_;
  co_await CountOnDisplay(amount);
  // Nothing is awaited between here and AddCash, so the money is not missing from a save that runs
  // between two steps of the routine.
  selling_.moneyOnItsWay -= amount;
  // A save while it counted holds this money already, so it does not make the game unsaved.
  const bool wasUnsaved = Level().isMoneyChange;
  Level().AddCash(amount);
  // Say 100 is counted and a save runs meanwhile: it already holds the 100, so the flag goes back
  // to what it was before AddCash. Without a save, the flag stays as AddCash leaves it.
  if (savesMade_ != savesBefore) Level().isMoneyChange = wasUnsaved;
}

Routine StealManager::moneyTextAnimation(int lastAmt, int newAmt) {
  constexpr int kGoodVisit = 1000;
  const int earned = std::abs(newAmt - lastAmt);
  co_await CountOnDisplay(earned);
  Level().UpdateMoney();
  co_await Seconds(kCountLeadIn);

  // Only a visit that earned more than 1000 counts, so exactly 1000 does not, and enough time must
  // have passed since the timer was last reset.
  if (earned <= kGoodVisit || selling_.reviewWaitingTimer < Refs().ReviewWaitingTime) co_return;
  selling_.reviewWaitingTimer = 0;
  // Asks only if the flag was down and raises it in the same step; AdvanceReviewTimer lowers it
  // again.
  if (!std::exchange(selling_.showOneTimeReviewPannel, true)) Level().ReviewRequest();
}

}  // namespace morvane
