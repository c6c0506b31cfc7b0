/*
 * Sells bags and equips them. The preferences hold the ownership of each model and the equipped
 * one; opening the page fills in missing values and sets the buttons from them. Buying with money
 * and watching a video both end in Grant, which records the bag, tries to equip it and refreshes
 * the page. The money shown counts down in a routine of its own, which is closed properly even if
 * the page goes away first.
 */
#include "loot/in_app_purchase_site.h"

#include <fmt/core.h>

#include "core/level_manager.h"
#include "core/money.h"
#include "core/referance_manager.h"
#include "loot/black_market.h"
#include "loot/steal_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/clock.h"
#include "platform/storage/preferences.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_text.h"
#include "services/ads.h"
#include "services/events.h"
#include "story/quests_manager.h"

namespace morvane {
namespace {

// Stored as numbers in the preferences, so changing the order would change what saved values mean.
enum Ownership { kUnknown, kForSale, kOwned };

constexpr int kLargestBagModel = 6;

std::string OwnershipKey(int model) {
  return fmt::format("IsBag{}", model);
}

// Models count from 1 and the list from 0: model 1 reads entry 0, and model 0 throws.
int LitresOf(int model) {
  return Loot().newBagCapacity.at(model - 1);
}

}  // namespace

// The clamp turns a stored 0 into model 1, so the result can be used for list lookups.
int EquippedBagModel() {
  return std::clamp(Preferences::Get().Int("CurrentSelectedBag"), 1, kBagModelCount);
}

bool OwnsBagModel(int model) {
  return Preferences::Get().Int(OwnershipKey(model)) == kOwned;
}

void InAppPurchaseSite::OnEnable() {
  Level().isNewCreditsPanelOpen = true;
  SetInitBagPrefs();
  bagScrollRect->SetVerticalPosition(1);
  ManageBagsUI();
  Loot().SetBagCapcity(/*recal=*/false);
}

void InAppPurchaseSite::OnDisable() {
  // Ends a count that the closing page cuts short. The flag keeps EndSpending from being called
  // when none is running, and the manager is checked because it may already be gone.
  if (isCounting_ && LevelManager::Instance()) EndMoneyAnimation();
}

void InAppPurchaseSite::SetInitBagPrefs() {
  Preferences& preferences = Preferences::Get();
  // Model 1 stands for them all: while its state is unknown, every model is given its first state.
  // A model with no price that is not the video bag starts as owned.
  if (preferences.Int(OwnershipKey(1)) == kUnknown) {
    for (int model = 1; model <= kBagModelCount; ++model) {
      const bool isForSale = bagPrices.contains(model) || model == kVideoBagModel;
      preferences.Set(OwnershipKey(model), isForSale ? kForSale : kOwned);
    }
  }
  // Falls back to model 1 when the stored choice is not owned.
  if (!OwnsBagModel(EquippedBagModel())) preferences.Set("CurrentSelectedBag", 1);
  ActiveBagHighLighter(EquippedBagModel());
}

void InAppPurchaseSite::ManageBagsUI() {
  for (int model = 1; model <= kBagModelCount; ++model) {
    bagBuyBtns.at(model - 1)->SetActive(!OwnsBagModel(model));
    bagEquipBtns.at(model - 1)->SetActive(OwnsBagModel(model));
  }
}

void InAppPurchaseSite::ActiveBagHighLighter(int bagIndex) {
  constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
  for (int model = 1; model <= kBagModelCount; ++model) {
    const bool isEquipped = model == bagIndex;
    bagHighlighters.at(model - 1)->SetActive(isEquipped);
    const Object& button = *bagEquipBtns.at(model - 1);
    button.Get<UiImage>().plate = isEquipped ? equippedPlate : ownedPlate;
    UiText& label = button.Child(0).Get<UiText>();
    label.text = isEquipped ? "EQUIPED" : "EQUIP";
    label.color = isEquipped ? kGrey : kWhite;
  }
}

void InAppPurchaseSite::EquipBag(int bagIndex) {
  Level().PlayClick();
  if (!OwnsBagModel(bagIndex)) return;
  // A bag must hold at least maxBagWeight: if that is 40, a bag of 30 litres only brings the
  // warning, and one of 40 is equipped. Grant passes through here too, so a new bag that is too
  // small is owned but not put on.
  if (LitresOf(bagIndex) < Loot().maxBagWeight) return Refs().warningForSmallerBag->SetActive(true);
  Preferences::Get().Set("CurrentSelectedBag", bagIndex);
  Loot().SetBagCapcity(/*recal=*/true);
  ActiveBagHighLighter(bagIndex);
}

void InAppPurchaseSite::CloseWarningSmallBagPanel() {
  ads::HideBanner();
  Level().PlayClick();
  Refs().warningForSmallerBag->SetActive(false);
}

void InAppPurchaseSite::PurchaseBagWithCoins(int bagNo) {
  LevelManager& level = Level();
  level.PlayClick();
  // Models without a price, such as one that is only given for a video, cannot be bought here, nor
  // can one be paid for twice.
  if (!bagPrices.contains(bagNo) || OwnsBagModel(bagNo)) return;
  const int price = bagPrices.at(bagNo);
  if (level.totalMoney < price) {
    if (bagNo != kLargestBagModel) {
      events::RVSeen(fmt::format("Bag{}L_OutOfCash", LitresOf(bagNo)), "Cash");
    }
    return Refs().InsufitientMoneyGlobal->SetActive(true);
  }
  // The whole price is taken at once; the routine only follows with the display. An earlier count
  // is stopped first, so that two never run together.
  level.totalMoney -= price;
  StopAllRoutines();
  StartRoutine(moneyTextAnimation(price));
  Grant(bagNo);
}

void InAppPurchaseSite::PurchaseBagThrougRV() {
  Level().PlayClick();
  Clock::Get().SetScale(1);
  ads::RequestRewardedVideo(*this, [this] { Grant(kVideoBagModel); });
}

void InAppPurchaseSite::Grant(int model) {
  // Must come first, because EquipBag refuses a bag that is not owned and ManageBagsUI chooses the
  // buttons by ownership.
  Preferences::Get().Set(OwnershipKey(model), kOwned);
  EquipBag(model);
  ManageBagsUI();
  QuestsManager::Instance()->CheckBagPurchaseQuest(model);
  ShowPurchaseInfo(fmt::format("{} Liter backpack", LitresOf(model)),
                   Refs().inventoryBagNo.at(model - 1));
}

Routine InAppPurchaseSite::moneyTextAnimation(int priceToDeduct) {
  // Set before the wait, so that OnDisable can tell a count is running.
  isCounting_ = true;
  co_await Level().CountSpending(priceToDeduct);
  EndMoneyAnimation();
}

void InAppPurchaseSite::EndMoneyAnimation() {
  isCounting_ = false;
  Level().EndSpending();
}

}  // namespace morvane
