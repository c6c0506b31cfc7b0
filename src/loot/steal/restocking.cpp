/*
 * Decides, house by house, whether the goods sold from it come back, and tells the player how
 * things stand. RestoreHouse reads the schedule flag and the timer, then either calls Restock or
 * announces what is left. The per-house tables in ReferanceManager are the shared state, and
 * selling and loading change them too.
 */
#include <fmt/core.h>

#include "core/level_manager.h"
#include "core/referance_manager.h"
#include "loot/steal_manager.h"
#include "loot/stealable_item.h"
#include "loot/timer.h"
#include "platform/storage/preferences.h"
#include "services/events.h"

namespace morvane {
namespace {

constexpr int kRestockPendingHint = 57;
constexpr int kRestockedHint = 58;
constexpr int kItemsLeftHint = 60;

// What is neither sold nor held by the player: 20 in the house, 5 sold and 3 held leave 12.
int ItemsLeftIn(int index) {
  const ReferanceManager& refs = Refs();
  return refs.totalItemInHouse.at(index) - refs.totalSoldItemsFromHouse.at(index) -
         refs.totalSteelItems.at(index);
}

}  // namespace

float StealManager::SoldItemFromHousePersent(int index) const {
  const int total = Refs().totalItemInHouse.at(index);
  // The float factor comes first, so 7 of 20 gives 35 and not an integer division's 0. A house
  // without items counts as 0 percent.
  return total > 0 ? 100.0f * Refs().totalSoldItemsFromHouse.at(index) / total : 0;
}

bool StealManager::CanScadualHouse(int house_index, int persent) const {
  // Strictly more: with 20 items and a threshold of 50, 10 sold is not enough and 11 is.
  return SoldItemFromHousePersent(house_index) > persent;
}

// The house number matches the items' own HouseNumber, while index selects the row in the tables.
// The caller must initialise isHouseRestored, as it is only ever set to true here.
void StealManager::RestoreHouse(int houseNumber, int index, bool& isHouseRestored,
                                bool& sessionIsActiveForRestore) {
  LevelManager& level = Level();
  ReferanceManager& refs = Refs();
  const Timer& timer = level.Owner().Get<Timer>();
  const bool isScheduled =
      Preferences::Get().Int("isloadGame") == 1 && refs.houseSchedulingInfo.at(index) == 1;

  if (isScheduled && sessionIsActiveForRestore && timer.canRestoreHouse(index)) {
    Restock(houseNumber, index);
    isHouseRestored = true;
  } else if (isScheduled || refs.houseIsKnownActial.at(index) == 1) {
    if (isScheduled) level.houseReStockedTime = timer.ShowTimerValue(index);
    level.houseRemaningItems = ItemsLeftIn(index);
    // Until the caller raises this flag again, a later call cannot restock, even if the timer has
    // run out by then.
    sessionIsActiveForRestore = false;
    StartRoutine(SendInstruction(isScheduled ? kRestockPendingHint : kItemsLeftHint));
  }
  refs.houseRestoreData.at(index).TimersessionForRestore = 0;
}

void StealManager::Restock(int houseNumber, int index) {
  // Keys stay in allSold when their item is not found, belongs to another house or is a diamond.
  // The predicate also restocks the item, so true means that the work is done.
  std::erase_if(allSold, [&](const std::string& key) {
    StealableItem* item = GetGameobjectFromUniqueKey(key);
    if (!item || item->Owner().Get<Items>().HouseNumber != houseNumber) return false;
    // The story hangs on there being only two of these.
    if (item->key == kDiamondKind) return false;
    item->Restock();
    return true;
  });
  Refs().totalSoldItemsFromHouse.at(index) = 0;
  // Without this, RestoreHouse would go on treating the house as waiting for its goods.
  Refs().houseSchedulingInfo.at(index) = 0;
  StartRoutine(SendInstruction(kRestockedHint));
  events::Send(fmt::format("GP_Restored_Home{}", houseNumber));
}

Routine StealManager::SendInstruction(int i) {
  constexpr float kDelay = 5;
  co_await Seconds(kDelay);
  Level().ShowInstruction(i);
}

}  // namespace morvane
