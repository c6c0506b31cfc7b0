/*
 * Runs the scan from its button to the finished list. A click starts the scan at once or asks for
 * a video first, and both ways meet in OnScanExpensiveItemBtnClicked. Scan then picks the items,
 * fills the panel row by row and at last offers the close button. PutAwayList ends it at any stage
 * and brings the button back if the player is still in a known place.
 */
#include "loot/house_item_scan.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/game_manager.h"
#include "core/level_manager.h"
#include "core/money.h"
#include "core/referance_manager.h"
#include "loot/steal_manager.h"
#include "loot/stealable_item.h"
#include "platform/scene/clock.h"
#include "platform/storage/preferences.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "services/ads.h"

namespace morvane {
namespace {

// The count rises as a scan starts: at 0 the scan is free, from 1 on it is not.
bool IsScanFree() {
  return GameManager::Instance().scanCount <= 0;
}

}  // namespace

void HouseItemScan::ShowScanExpensiveItemBtn() {
  // A place's area may take in its porch, where there is nothing to scan.
  if (Preferences::Get().Int("isTotorialViewed") == 0 || !IsInKnownPlace()) return;
  scanBtnAdIcon->SetActive(!IsScanFree());
  scanGamplayBtn->SetActive(true);
}

void HouseItemScan::HideScanExpensiveItemBtn() {
  scanGamplayBtn->SetActive(false);
}

// Guards the lookups in itemList. With 4 lists, places 0 to 3 pass, while a negative number, 4 or
// being outdoors does not.
bool HouseItemScan::IsInKnownPlace() const {
  const int place = Level().playerCurrentHouseIndex;
  return Level().isplayerInHouse && place >= 0 && place < std::ssize(itemList);
}

void HouseItemScan::OnScanBtnClicked() {
  Level().PlayClick();
  if (!IsInKnownPlace()) return;
  IsScanFree() ? OnScanExpensiveItemBtnClicked() : OnScanExpensiveItemRVBtnClicked();
}

void HouseItemScan::OnScanExpensiveItemRVBtnClicked() {
  Clock::Get().SetScale(1);
  // The count is raised in the callback's scan, not by the request itself.
  ads::RequestRewardedVideo(*this, [this] { OnScanExpensiveItemBtnClicked(); });
}

void HouseItemScan::OnScanExpensiveItemBtnClicked() {
  ++GameManager::Instance().scanCount;
  // A scan still under way must stop, or two routines would add rows to the same list.
  StopAllRoutines();
  StartRoutine(Scan());
}

HouseItemScan::HouseStealableItems HouseItemScan::FindExpensiveItems() const {
  constexpr std::size_t kLongestList = 7;
  // A copy, so the filtering and sorting below leave the place's own list whole.
  HouseStealableItems items = itemList.at(Level().playerCurrentHouseIndex);
  // Null handles have to go before the sort, which reads each item's price.
  std::erase_if(items, [](Handle<StealableItem> item) { return !item || item->isItemStole; });
  // Dearest first; items of equal price keep the order of the place's list.
  std::ranges::stable_sort(items, std::greater(), [](auto item) { return item->price; });
  // Ten items are cut to seven, while three stay three. Without the minimum, a short list would be
  // padded with null handles.
  items.resize(std::min(items.size(), kLongestList));
  return items;
}

Routine HouseItemScan::Scan() {
  constexpr float kSearchSeconds = 1;
  constexpr float kRowInterval = 0.5f;
  HideScanExpensiveItemBtn();
  Refs().crossHair->SetActive(false);
  for (const Handle<Object> part : {scanItemPanel, scanItemNotFoundPanel, scanPanelCloseBtn}) {
    part->SetActive(false);
  }
  scanSearchPanel->SetActive(true);
  scanPanel->SetActive(true);
  StealManager::DeleteChilds(*scanContent);
  // Chosen before the first wait, so the list does not change with what is stolen while the rows
  // appear.
  const HouseStealableItems expensiveItemList = FindExpensiveItems();

  co_await Seconds(kSearchSeconds);
  scanSearchPanel->SetActive(false);
  (expensiveItemList.empty() ? scanItemNotFoundPanel : scanItemPanel)->SetActive(true);
  // An empty result stays on view for a second before the close button comes, 2 seconds after the
  // start. A full list of seven rows takes 1 + 7 × 0.5 = 4.5 seconds.
  if (expensiveItemList.empty()) co_await Seconds(kSearchSeconds);
  for (const Handle<StealableItem> item : expensiveItemList) {
    const Object& row = scanItemPrefab.Make(&*scanContent);
    row.Child(0).Child(0).Get<UiImage>().picture = item->itemIcon;
    row.Child(1).Get<UiText>().text =
        fmt::format("{} {} credits", item->ItemName, Coins(item->price));
    co_await Seconds(kRowInterval);
  }
  scanPanelCloseBtn->SetActive(true);
}

void HouseItemScan::CloseScnnedItemPanel() {
  Level().PlayClick();
  Refs().crossHair->SetActive(true);
  PutAwayList();
}

void HouseItemScan::PutAwayList() {
  // With no panel open there is nothing to put away, and the button is left as it is.
  if (!scanPanel->IsActive()) return;
  // Closing may come while rows are still being added, so the routine has to end with the panel.
  StopAllRoutines();
  scanPanel->SetActive(false);
  ShowScanExpensiveItemBtn();
}

}  // namespace morvane
