/*
 * Takes a tool from the list to its payment, and tells the player at a locked place which tools he
 * lacks. CurrentDisplayItem chooses the device, BuyBtnClickFromDiscription asks for confirmation,
 * and BuyDeviceConfirmed charges the money, records the purchase and passes it on to the tool bar,
 * the quests and analytics. Device numbers index both the catalogue and the ownership flags.
 * ToolAlert looks its missing tools up in the same catalogue, and can lead straight into the
 * market.
 */
#include "loot/black_market.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/level_manager.h"
#include "core/money.h"
#include "core/referance_manager.h"
#include "core/tags.h"
#include "platform/kits/first_person/weapons.h"
#include "platform/render/material.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "services/events.h"
#include "story/quests_manager.h"
#include "story/tutorials/totorial_control.h"
#include "vehicles/navigation_manager.h"

namespace morvane {
namespace {

constexpr int kNotEnoughMoneyHint = 31;

}  // namespace

// Finds the parts of the notice by object name, so renaming "picture" or "message" in the scene
// breaks it.
void ShowPurchaseInfo(const std::string& goods, const Picture& picture) {
  Object& notice = *Refs().purchaseInfoPanel;
  notice.FindDescendant("picture")->Get<UiImage>().picture = picture;
  notice.FindDescendant("message")->Get<UiText>().text = "You have successfully purchased " + goods;
  notice.SetActive(true);
}

bool OwnsDevice(int device) {
  return Refs().BMM->DeviceBoughted.at(device);
}

void BlackMarkeetManager::OnStart() {
  // The lock picks are owned from the start; the flag must be set before UpdateUI, which would
  // otherwise show them locked.
  DeviceBoughted.at(devices::kLockPicks) = true;
  UpdateUI();
  ShowSelectedHighLighter(devices::kLockPicks);
}

bool BlackMarkeetManager::IsForSale(int device) const {
  return device == devices::kAcidBottle || !DeviceBoughted.at(device);
}

bool BlackMarkeetManager::CanAfford(int device) const {
  return Level().totalMoney >= blackMarketItems.at(device).itemPrice;
}

// The buy and purchased buttons are never shown together. Calling this again for the same device
// brings them up to date after a purchase.
void BlackMarkeetManager::CurrentDisplayItem(int i) {
  const BlackMarketItem& item = blackMarketItems.at(i);
  currentDisplayItem = i;
  sideItemName->text = item.name;
  sideItemIcon->picture = item.itemIcon;
  sideItemDescription->text = item.itemDiscription;
  itemPriceTxt->text = FormatMoney(item.itemPrice);
  if (IsForSale(i)) TotorialControl::Report(TotorialControl::kChooseTool);
  itemBuyBtn->SetActive(IsForSale(i));
  itemPruchasedBtn->SetActive(!IsForSale(i));
  ShowSelectedHighLighter(i);
}

void BlackMarkeetManager::ShowSelectedHighLighter(int selecteditem) {
  for (const BlackMarketItem& item : blackMarketItems) {
    item.itemsHighLighter->SetActive(item.index == selecteditem);
  }
  // The frames go by item.index but the scroll position by place in the list, so an item's index
  // must equal its place.
  bmScrollRect->SetVerticalPosition(blackMarketItems.at(selecteditem).scrollPosition);
}

void BlackMarkeetManager::BuyBtnClickFromDiscription() {
  Level().PlayClick();
  // This only decides which panel opens; no money is taken or reserved until the confirmation.
  if (!CanAfford(currentDisplayItem)) {
    events::RVSeen(fmt::format("Tool{}_OutOfCash", currentDisplayItem), "Cash");
    insufficientMoney->SetActive(true);
    return;
  }
  TotorialControl::Report(TotorialControl::kPressBuy);
  confirmationPanel->SetActive(true);
}

void BlackMarkeetManager::BuyDeviceConfirmed() {
  LevelManager& level = Level();
  const BlackMarketItem& item = Shown();
  level.PlayClick();
  // The balance is tested again at the moment of payment, so the total cannot go below zero here.
  // An exact sum is enough: 500 for a price of 500 leaves 0.
  if (level.totalMoney < item.itemPrice) return level.ShowInstruction(kNotEnoughMoneyHint);

  level.totalMoney -= item.itemPrice;
  DeviceBoughted.at(item.index) = true;
  // Bottles are counted, because their flag stays true after the first purchase and cannot tell
  // how many are left.
  if (item.index == devices::kAcidBottle) ++asidBottlesCount;
  UpdateUI();
  if (item.index == devices::kCrowbar) TotorialControl::Report(TotorialControl::kConfirmPurchase);
  AnnouncePurchase(item);
  CheckForBox(item.index);
  QuestsManager::Instance()->CheckToolPurchaseQuest(item.index);

  // A purchase during an earlier count replaces that count, so two never run at once. The stopped
  // one does not reach EndSpending; the new one does.
  StopRoutine(moneyCount_);
  moneyCount_ = StartRoutine(moneyTextAnimation(item.itemPrice));
  CurrentDisplayItem(item.index);
  confirmationPanel->SetActive(false);
}

void BlackMarkeetManager::BuyDeviceNotConfirmed() {
  Level().PlayClick();
  CurrentDisplayItem(currentDisplayItem);
  confirmationPanel->SetActive(false);
}

void BlackMarkeetManager::CloseInsufficientMoneyPanel() {
  Level().PlayClick();
  insufficientMoney->SetActive(false);
}

// Must follow a change to the flags or to the bottle count, as nothing here watches them.
void BlackMarkeetManager::UpdateUI() {
  const ReferanceManager& refs = Refs();
  for (int slot = 0; slot < std::ssize(kToolSlots); ++slot) {
    // Slot n of the bar belongs to entry n of kToolSlots, so both must keep the same order. With
    // no bottles left the acid slot is locked again, though its flag is still true.
    const int device = kToolSlots[slot].device;
    const bool isAtHand =
        device == devices::kAcidBottle ? asidBottlesCount > 0 : DeviceBoughted.at(device);
    gpWeaponsParent->Child(slot).Child(0).SetActive(!isAtHand);
  }
  refs.KnifeInplayerWeapon->isOwned = DeviceBoughted.at(devices::kKnife);
  refs.CrowBarInplayerWeapon->isOwned = DeviceBoughted.at(devices::kCrowbar);
  refs.StunGunInplayerWeapon->isOwned = DeviceBoughted.at(devices::kStunGun);
  refs.bottleCount->text = std::to_string(asidBottlesCount);
  refs.handsSkin->SetTexture("_MainTex",
                             refs.HandsTextures.at(DeviceBoughted.at(devices::kGloves) ? 1 : 0));
}

void BlackMarkeetManager::AnnouncePurchase(const BlackMarketItem& item) const {
  if (!item.purchaseEvent.empty()) events::Send(item.purchaseEvent);
  // A message would get in the way of the crowbar's tutorial, and of buying bottle after bottle.
  if (item.index == devices::kCrowbar || item.index == devices::kAcidBottle) return;
  ShowPurchaseInfo(item.name, item.itemIcon);
}

void BlackMarkeetManager::CheckForBox(int i) const {
  if (i != devices::kStorageBox) return;
  Level().pickBox(/*isCallfromBlackMarkeet=*/true);
  Level().isPlayerBuyBoxFromBlackMarket = true;
}

Routine BlackMarkeetManager::moneyTextAnimation(int priceToDeduct) {
  co_await Level().CountSpending(priceToDeduct);
  Level().EndSpending();
}

void BlackMarkeet::PickUpItem() {
  // Opens at the same device that OnStart selects.
  Level().PlayerEnterInBlackMarket(devices::kLockPicks);
  if (Level().isTotorialBisRuuning) NavigationManager::Instance()->RemoveDestinationPath();
}

void ToolAlert::OnTriggerEnter(Collider& other) {
  if (!IsPlayer(other) || Level().isTotorialAisRuuning) return;
  if (std::ranges::count(tags::kLockedPlaces, Owner().Tag()) == 0) return;
  // ShowMissingTools lists whatever this holds, so entries from another place must go before this
  // one is tested.
  Level().requiredToolIndex.clear();
  if (!Level().isPlaceLocked(houseCodes, /*showInstruction=*/false)) return;
  Level().ToggleUi(false);
  Refs().ToolAlertPannel->SetActive(true);
  ShowMissingTools();
}

void ToolAlert::ShowMissingTools() {
  const auto& panel = Refs().ToolAlertPannel->Get<ToolParentHolderScript>();
  panel.nameofHouse->text = name;
  // All zones share one panel. Without clearing, a click would also run the handlers that earlier
  // zones added.
  panel.okayButton->clicked.Clear();
  panel.okayButton->clicked.Add(*this, [this] { CloseToolAlert(); });
  panel.blackMarketButton->clicked.Clear();
  panel.blackMarketButton->clicked.Add(*this, [this] { OpenBlackMarket(blackMarketIndex); });

  const std::vector<int>& missing = Level().requiredToolIndex;
  for (std::size_t place = 0; place < panel.toolList.size(); ++place) {
    Object& slot = *panel.toolList[place];
    // With four slots and two missing tools, slots 0 and 1 are filled and 2 and 3 hidden. Tools
    // beyond the number of slots are not listed.
    slot.SetActive(place < missing.size());
    if (!slot.IsActive()) continue;
    const BlackMarketItem& item = Refs().BMM->blackMarketItems.at(missing[place]);
    slot.Child(0).Get<UiText>().text = item.name;
    slot.Child(1).Get<UiImage>().picture = item.itemMapIcon;
  }
}

void ToolAlert::CloseToolAlert() {
  Level().PlayClick();
  Level().ToggleUi(true);
  Refs().ToolAlertPannel->SetActive(false);
}

// Unlike CloseToolAlert, this does not switch the UI back on, as the player goes directly into the
// market.
void ToolAlert::OpenBlackMarket(int index) {
  Level().PlayClick();
  Refs().ToolAlertPannel->SetActive(false);
  Level().PlayerEnterInBlackMarket(index);
}

}  // namespace morvane
