/*
 * Writes the state of the game to the current slot and rebuilds the world from it. SaveData has
 * Gather copy containers, money, seats and car poses into one record, which goes to
 * SaveAndLoadData. LoadData reads such a record into savedData, and ExtractValues applies it in an
 * order that matters, since later steps read what earlier ones set. An exception during saving is
 * turned into a message on a panel and a false result.
 */
#include <algorithm>
#include <cerrno>
#include <system_error>

#include "core/game_manager.h"
#include "core/level_manager.h"
#include "core/money.h"
#include "core/referance_manager.h"
#include "core/save_and_load_data.h"
#include "core/slot_index.h"
#include "loot/black_market.h"
#include "loot/steal_manager.h"
#include "loot/stealable_item.h"
#include "platform/log.h"
#include "platform/storage/preferences.h"
#include "platform/ui/ui_text.h"
#include "story/thief_kidnap_cut_scene.h"
#include "vehicles/car_bag.h"
#include "vehicles/garage.h"
#include "vehicles/parking.h"

namespace morvane {
namespace {

constexpr Vec3 kHouseSpot{-175.18f, 7.26f, -431.68f};
constexpr float kHouseHeading = -70;
constexpr Vec3 kStartSpot{-400, 1, 19.8f};
constexpr Vec3 kAlternativeSpot{260, 9.75f, 230};

void PlacePlayer() {
  Object& player = *Refs().FPSplayer;
  // This test comes before the one for the house, so without the flag the player starts at the
  // alternative spot even if he owns the house.
  if (!Level().FirstSpawnPositionTotorial) return player.SetPosition(kAlternativeSpot);
  if (Level().IshouseBaught) return player.SetPose(kHouseSpot, FromYaw(kHouseHeading));
  player.SetPosition(kStartSpot);
}

/// A box that he owns but has left on the ground is saved on a free seat of his car, or of another.
void SeatStrayBox(SaveableItems1& record) {
  constexpr int kSeatsPerCar = 3;
  if (!OwnsDevice(devices::kStorageBox) || record.isPlayerHoldCarBox) return;
  // One seat with a box is enough, because only a box that no seat holds needs a place.
  if (std::ranges::any_of(record.seats, &SeatRecord::hasBox)) return;
  for (int tried = 0; tried < SaveableItems1::kSeatCount; ++tried) {
    // Starts at the first seat of the current car and wraps round at the end: car 1 begins with
    // seat 3, then tries 4 and 5, then the seats of other cars.
    const int number = Level().Currentcarnumber * kSeatsPerCar + tried;
    SeatRecord& seat = record.seats[number % SaveableItems1::kSeatCount];
    // A seat with a bag on it is not free for the box.
    if (seat.hasBag) continue;
    seat.hasBox = true;
    return;
  }
}

void RestoreDevices(const SaveableItems1& save) {
  std::vector<bool>& owned = Refs().BMM->DeviceBoughted;
  owned = save.baughtedWeapons;
  // A save with fewer flags gets false for the rest, and surplus flags are cut off. It also makes
  // sure that the index used below exists.
  owned.resize(BlackMarkeetManager::kFlagCount);
  // A game from before the box was sold keeps the one that it had.
  const Preferences& preferences = Preferences::Get();
  if (preferences.Int("version_1") == 1 && preferences.Int("isBoxDecided") == 0) {
    owned.at(devices::kStorageBox) = true;
  }
}

/// The cause of a failed write, as the player can mend it: after "could not be saved".
std::string WhyNotWritten(const std::exception& error) {
  // Only a system_error carries a code to explain; for other exceptions the message goes without a
  // cause.
  const auto* failure = dynamic_cast<const std::system_error*>(&error);
  if (!failure) return "";
  switch (failure->code().value()) {
    case ENOSPC:
    case EDQUOT:
      return ": the disk is full";
    case EROFS:
      return ": the disk is read-only";
    case EACCES:
    case EPERM:
      return ": it may not write to its files or their folder, which are locked or read-only";
    default:
      return fmt::format(" ({})", failure->code().message());
  }
}

// Forces a saved number into the valid range, so that it can be used as an index: -1 becomes 0,
// and kBagCount becomes kBagCount - 1.
int BagNumberOf(int saved) {
  return std::clamp(saved, 0, StealManager::kBagCount - 1);
}

void RestoreSeats(const SaveableItems1& save) {
  const auto places = Refs().BagPlaces();
  const bool knowsSportsCar = Preferences::Get().Int("SportsCarSave") == 1;
  // The last place is passed over until the sports car is known: of 7 places, 0 to 5 are restored.
  for (std::size_t number = 0; number < places.size() - (knowsSportsCar ? 0 : 1); ++number) {
    SeatRecord seat = save.seats.at(number);
    seat.bagNumber = BagNumberOf(seat.bagNumber);
    if (places[number]) places[number]->Restore(seat);
  }
}

}  // namespace

bool StealManager::SaveData(bool isAutosave) {
  // A challenge game is never written. The player is told so only when he asked for the save
  // himself.
  if (GameManager::Instance().isGameLoadByChalangeInApp) {
    if (!isAutosave) StartRoutine(checkAdloaded(Refs().challengeNotSavedPanel));
    return false;
  }
  LevelManager& level = Level();
  Preferences& preferences = Preferences::Get();
  bool succeeded = false;
  try {
    preferences.Set("isFirstLoadAfterRestock", 1);
    level.schedualHouseRestoreTime();
    // Money still being counted up on the display is not yet in totalMoney, so it is added here
    // and in Gather. With 500 in hand and 100 on its way, 600 is saved.
    preferences.Set("TotalPlayerMoney", level.totalMoney + selling_.moneyOnItsWay);
    preferences.Set("MultiFiles_1", 1);
    preferences.Set(CurrentSlot(), 1);
    Refs().saveAndLoad->Get<SaveAndLoadData>().SaveData(Gather(), CurrentSlot());

    // Cleared only after the write has returned. If it throws, these flags still say that there is
    // something to save.
    level.isStealSomeThing = level.isMoneyChange = false;
    preferences.Set("UnSaved_Data", 0);
    ForgetCollectedHomeMoney();
    succeeded = true;
    // moneyTextAnimation3 compares this counter to learn whether a save took place while it was
    // counting.
    ++savesMade_;
  } catch (const std::exception& error) {
    Log("print error at save data at stealmanager {}", error.what());
    ExplainFailure(error);
  }
  // An autosave that works stays silent; one that fails is shown like any other failure.
  if (!isAutosave || !succeeded) {
    StartRoutine(checkAdloaded(succeeded ? Refs().GameSavedPanel : Refs().saveFailedPanel));
  }
  return succeeded;
}

// A SaveRefused brings its own full text. Other errors are fitted into a sentence, so ENOSPC reads
// "The game could not be saved: the disk is full. Your last save is unharmed."
void StealManager::ExplainFailure(const std::exception& error) const {
  Refs().saveFailedMessage->text =
      dynamic_cast<const SaveRefused*>(&error)
          ? error.what()
          : fmt::format("The game could not be saved{}. Your last save is unharmed.",
                        WhyNotWritten(error));
}

void StealManager::LoadData() {
  SaveAndLoadData& files = Refs().saveAndLoad->Get<SaveAndLoadData>();
  const std::optional<SaveableItems1> save = files.LoadData_1(CurrentSlot());
  savedData = save.value_or(SaveableItems1{});
  // Comes before the return for a missing save, so the notice is shown even when nothing could be
  // loaded.
  if (!files.FallbackNotice().empty()) {
    Refs().saveFallbackMessage->text = files.FallbackNotice();
    Refs().saveFallbackPanel->SetActive(true);
  }
  // Without a save the world is left as it is, and savedData holds the defaults.
  if (!save) return;
  ExtractValues(savedData);
  // The rebuild stows the loot as if it were taken now, but all of it is in the save.
  Level().isStealSomeThing = Level().isMoneyChange = false;
  Preferences::Get().Set("UnSaved_Data", 0);
}

SaveableItems1 StealManager::Gather() const {
  SaveableItems1 record;
  record.playerPosition = Refs().FPSplayer->Position();
  record.cash = Level().totalMoney + selling_.moneyOnItsWay;
  record.isHouseBaught = Level().IshouseBaught;
  record.thiefKidnapingState = Refs().thiefKidnapCutScene->thiefKidnapingState;
  record.baughtedWeapons = Refs().BMM->DeviceBoughted;

  record.itemsInBag0 = itemsInBag[0].UniqueKeys();
  record.itemsInBag1 = itemsInBag[1].UniqueKeys();
  record.itemsInBag2 = itemsInBag[2].UniqueKeys();
  record.itemsCarBox = itemsCarBox.UniqueKeys();
  record.itemsCarTrunk = itemsCarTrunk[0].UniqueKeys();
  record.itemsCarTrunk1 = itemsCarTrunk[1].UniqueKeys();
  record.allSoldItems = allSold;
  record.currentBag = currentBag;
  record.isPlayerHaveBag = isPlayerHaveBag;
  record.isPlayerHoldCarBox = isPlayerHoldCarBox;
  // BagPlaces and seats share their numbering, and RestoreSeats relies on it. A place that is
  // empty still writes a blank record, so that the later ones keep their numbers. The record needs
  // at least as many seats as there are places.
  std::ranges::transform(Refs().BagPlaces(), record.seats.begin(), [](Handle<CarBag> place) {
    return place ? place->Record() : SeatRecord{};
  });
  // Needs the seats and isPlayerHoldCarBox to be filled in first, as it reads both.
  SeatStrayBox(record);
  RecordCarPoses(record);
  return record;
}

void StealManager::ExtractValues(const SaveableItems1& save) {
  // Has to run before currentBag is set, because it uses currentBag as its own loop variable and
  // leaves it at the last bag.
  RebuildContainers(save);
  currentBag = BagNumberOf(save.currentBag);
  isPlayerHaveBag = save.isPlayerHaveBag;
  if (save.isPlayerHoldCarBox) Level().CarryBox();
  // A negative amount in the save becomes 0.
  Level().totalMoney = std::max(save.cash, 0);
  Level().IshouseBaught = save.isHouseBaught;
  RestoreCarPoses(save);
  Refs().garageMaanager->ApplyLoadedLook();
  RestoreDevices(save);
  // PlacePlayer reads IshouseBaught, so that value must be restored by now.
  PlacePlayer();
  RestoreSeats(save);
  // Reads savedData and not the parameter, so LoadData must have stored the record there first.
  LoadHouseInfo();
  Refs().thiefKidnapCutScene->thiefKidnapingState = save.thiefKidnapingState;
}

void StealManager::RebuildContainers(const SaveableItems1& save) {
  // A key that names nothing, something of the wrong size or something met before is passed over.
  enum class Size { Small, Large, Any };
  const auto forEach = [](const SaveableItems1::Keys& keys, Size size, const auto& put) {
    for (const std::string& key : keys) {
      StealableItem* item = GetGameobjectFromUniqueKey(key);
      // Large things belong in trunks and small ones in bags or the box; sold things and cash may
      // be of either size.
      const bool fits = item && (size == Size::Any || item->isShowable == (size == Size::Large));
      // The flag marks an item as met, so a key listed in two containers goes to the first one
      // only. It is not touched when the size is wrong, so the item can still be restored from a
      // later list that suits it.
      if (!fits || std::exchange(item->isItemStole, true)) {
        Log("the saved item {} cannot be restored", key);
        continue;
      }
      put(*item);
    }
  };

  const std::array bags{&save.itemsInBag0, &save.itemsInBag1, &save.itemsInBag2};
  for (int bag = 0; bag < kBagCount; ++bag) {
    currentBag = bag;
    forEach(*bags[bag], Size::Small,
            [&](StealableItem& item) { StealItem(item, /*isItemStole=*/false); });
  }
  forEach(save.itemsCarBox, Size::Small, [&](StealableItem& item) { DiractFillCarBox(item); });
  forEach(save.itemsCarTrunk, Size::Large,
          [&](StealableItem& item) { DiractFillCarTrunk(item, kFirstCar); });
  forEach(save.itemsCarTrunk1, Size::Large,
          [&](StealableItem& item) { DiractFillCarTrunk(item, kTruck); });

  // SaveData sets this to 1. With another value the sold items are neither hidden nor put back
  // into allSold.
  if (Preferences::Get().Int("isFirstLoadAfterRestock") != 1) return;
  forEach(save.allStoleCash, Size::Any, [](StealableItem& item) { item.Owner().Destroy(); });
  forEach(save.allSoldItems, Size::Any, [&](StealableItem& item) {
    item.Owner().SetActive(false);
    allSold.push_back(item.uniqueKey);
  });
}

void StealManager::DiractFillCarBox(StealableItem& item) {
  itemsCarBox.Add(item);
  item.Owner().SetActive(false);
  AddItemStealCount(item, /*isItemStole=*/false);
}

// Leaves the steal count alone, just as DropAndPlaceItemInCar takes an item out of that count
// before it lays it in.
void StealManager::DiractFillCarTrunk(StealableItem& item, int trunkNumber) {
  LayInTrunk(item, trunkNumber);
  item.HideArrow();
}

void StealManager::LoadHouseInfo() {
  ReferanceManager& refs = Refs();
  // The save and the game may list different numbers of houses, so only those known to both are
  // restored.
  const std::size_t count =
      std::min(refs.totalSoldItemsFromHouse.size(), savedData.houseRestoreData.size());
  for (std::size_t place = 0; place < count; ++place) {
    const HouseRestoreData& saved = savedData.houseRestoreData[place];
    // Half is rounded down, so 4 sold of 9 schedule the house. The test for more than 0 keeps a
    // house with one item or none from being scheduled when nothing was sold.
    const bool isHalfSold = saved.Sold > 0 && saved.Sold >= refs.totalItemInHouse.at(place) / 2;
    refs.totalSoldItemsFromHouse[place] = std::max(saved.Sold, 0);
    refs.houseSchedulingInfo.at(place) = isHalfSold ? 1 : saved.Schedualed;
    refs.houseIsKnownActial.at(place) = saved.ActKnown;
  }
}

// Keeps the saving panel up for a moment before the answer replaces it. The wait needs
// StartRoutine, so SaveData returns before the answer is seen.
Routine StealManager::checkAdloaded(Handle<Object> answer) {
  constexpr float kSavingShownFor = 0.1f;
  co_await Seconds(kSavingShownFor);
  Refs().GameSavingPanel->SetActive(false);
  answer->SetActive(true);
}

}  // namespace morvane
