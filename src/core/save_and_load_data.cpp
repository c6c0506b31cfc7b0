/*
 * Carries one slot's game between the live managers, the preferences and a JSON file. Saving takes
 * a record whose loot is already gathered, fills in the rest from the live state, writes the
 * preferences and only then turns to the file on disk. Loading applies that same half, by one of
 * two routes according to the format. It also leaves two flags that tell the next save whether to
 * refuse, keep the old file as the previous save, or set it aside first.
 */
#include "core/save_and_load_data.h"

#include <algorithm>

#include "core/file_manager.h"
#include "core/level_manager.h"
#include "core/referance_manager.h"
#include "core/slot_index.h"
#include "loot/black_market.h"
#include "loot/furniture_manager.h"
#include "loot/steal_manager.h"
#include "loot/timer.h"
#include "platform/log.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "story/quests_manager.h"

namespace morvane {
namespace {

/// Something where a save is to be written: a file, or a folder.
bool IsInTheWay(const std::filesystem::path& file) {
  // A path that cannot be examined counts as occupied, so SaveData tries to keep it aside instead
  // of writing over it.
  std::error_code error;
  return std::filesystem::exists(file, error) || error;
}

enum SlotIcon { kThiefIcon, kSportsCarIcon, kTruckIcon, kStunGunIcon, kHouseIcon };

/// Any number but the first two stands for the sports car.
int CarNumberOf(int saved) {
  return saved == kFirstCar || saved == kTruck ? saved : kSportsCar;
}

/// The state that the record and the registry both hold. `copy(saved, live)` is called for each.
void PairSharedState(auto& record, auto copy) {
  // The caller's lambda sets the direction, so one list serves saving and loading and the two
  // cannot drift apart. The current car is not in it, because loading must first pass it through
  // CarNumberOf.
  ReferanceManager& refs = Refs();
  copy(record.deviceFrequency, refs.deviceFrequency);
  copy(record.isSportsCarHack, refs.isCarHacked);
  copy(record.isGreenCarUsed, refs.isGreenCarUsed);
  copy(record.GreenCarUsedTime, refs.GreenCarUsedTime);
  copy(record.isSportsCarUsed, refs.isSportsCarUsed);
  copy(record.SportsCarUsedTime, refs.SportsCarUsedTime);
  copy(record.HouseBaughtedTime, refs.HouseBaughtedTime);
  copy(record.car_1_Blast, refs.car_1_Blast);
  copy(record.car_2_Blast, refs.car_2_Blast);
  copy(record.car_3_Blast, refs.car_3_Blast);
  copy(record.asidBottlesCount, refs.BMM->asidBottlesCount);
  copy(record.familyStatus, refs.family);
  copy(record.houseRestoreData, refs.houseRestoreData);
}

}  // namespace

void SaveAndLoadData::SaveData(SaveableItems1 record, const std::string& fileName) {
  // Tested before the preferences or the disk are touched. The flag holds until another LoadData_1
  // clears it.
  if (isSlotUnreadable_) {
    throw SaveRefused(
        "Your saved game could not be read, so nothing is saved over it. A copy of it is kept "
        "beside it, and the home screen offers to start it anew.");
  }
  dataPath = SlotFile(fileName);
  GetPlayerPrefranceData(record);

  // A file without these would be taken for no game at all, or for one of the earlier format.
  Preferences& preferences = Preferences::Get();
  preferences.Set("isGameSave", 1);
  preferences.Set("version_1", 1);
  preferences.Set("TotorialPlay", 0);
  preferences.Set("File_Index", 0);
  // Flushed before the save file is touched, so a failure here leaves that file as it was.
  if (!preferences.Flush()) {
    throw std::system_error(preferences.WriteFailure(), "the preferences cannot be written");
  }

  // Only a file known to be whole is passed on as the previous save. After a fallback load the
  // slot's file is the damaged one, so it goes aside instead. With nothing at the path, both
  // branches are skipped.
  if (isFileSound_) {
    KeepPrevious(dataPath);
  } else if (IsInTheWay(dataPath) && !KeepAside(dataPath, /*mayMove=*/true)) {
    // A file that this game did not read whole may hold a newer game than the one played.
    throw SaveRefused(
        "Your last save could not be read, nor kept aside, so nothing is saved over it. Your "
        "last save is unharmed.");
  }
  ReplaceFile(dataPath, record.ToJson());
  isFileSound_ = true;
  // The game is saved: a list that cannot be written is made again from the files when read.
  try {
    std::string status;
    Owner().Get<FileManager>().UpdateFileData(status, GetIconNumberPeriority(), record.cash);
  } catch (const std::exception& error) {
    // Not rethrown, since the caller would take it for a failed save although the file is already
    // replaced.
    Log("the list of saved games is not up to date: {}", error.what());
  }
}

std::optional<SaveableItems1> SaveAndLoadData::LoadData_1(const std::string& fileName) {
  std::vector<std::filesystem::path> damaged;
  std::optional<SaveableItems1> record;
  fallbackNotice_.clear();
  try {
    dataPath = SlotFile(fileName);
    record =
        ReadSavedGame(fileName, [&](const std::filesystem::path& file, const std::string& why) {
          Log("{} cannot be used: {}", file.string(), why);
          damaged.push_back(file);
        });
  } catch (const std::exception& error) {
    Log("{} cannot be used: {}", fileName, error.what());
  }
  // With no file, nothing is damaged and saving stays allowed. With a damaged file and a good
  // earlier one there is a record, so the slot is readable but its file is not sound. With damage
  // and no record, SaveData refuses.
  isSlotUnreadable_ = !damaged.empty() && !record;
  std::error_code error;
  isFileSound_ = record && damaged.empty() && std::filesystem::is_regular_file(dataPath, error);
  // Copies, for rescue. The files stay, for a disk that only failed for a moment, and for the
  // player's choice when no game could be read.
  std::vector<std::optional<std::filesystem::path>> kept;
  for (const std::filesystem::path& file : damaged) kept.push_back(KeepAside(file, false));
  if (record && !damaged.empty()) TellOfFallback(kept.front());
  if (!record) return std::nullopt;
  try {
    // The preferences lose track of the format when they are lost; the record itself does not.
    if (Preferences::Get().Int("MultiFiles_1") == 1 || !record->IsOfTheEarlierFormat()) {
      Setdata(*record);
    } else {
      LoadPreviousGameData(*record);
    }
    return record;
  } catch (const std::exception& error) {
    Log("{} cannot be used: {}", dataPath.string(), error.what());
    return std::nullopt;
  }
}

void SaveAndLoadData::TellOfFallback(const std::optional<std::filesystem::path>& kept) {
  constexpr std::string_view kFallback =
      "Your last save could not be read. You go on from the one before; the damaged file ";
  fallbackNotice_ =
      kept ? fmt::format("{}is kept as {}, beside your saved games.", kFallback,
                         kept->filename().string())
           : fmt::format("{}stays beside it, and is set aside before your next save.", kFallback);
}

int SaveAndLoadData::GetIconNumberPeriority() const {
  // The first match wins, so the order is the ranking: a player with a stun gun and a used green
  // car, but no house, gets kStunGunIcon.
  if (Level().IshouseBaught) return kHouseIcon;
  if (OwnsDevice(devices::kStunGun)) return kStunGunIcon;
  if (Refs().isSportsCarUsed) return kSportsCarIcon;
  return Refs().isGreenCarUsed ? kTruckIcon : kThiefIcon;
}

void SaveAndLoadData::GetPlayerPrefranceData(SaveableItems1& record) const {
  PairSharedState(record, [](auto& saved, const auto& live) { saved = live; });
  record.quests = QuestsManager::Instance()->questInfo;
  record.bughtedProducts = FurnitureManager::Instance()->ToRecord();
  record.currentCar = Level().Currentcarnumber;
  record.allSoldItemCatch = Preferences::Get().Int("AllSoldItemCatch");
  record.carsSelectedLookIndex = Loot().savedData.carsSelectedLookIndex;

  // Fixed at true whatever the live state; Setdata copies them into the preferences on load.
  record.isBoxDecided = true;
  record.isInstructionShown = true;
  record.isTotorialViewed = true;
  record.isSportsCarSave = true;
  record.UiTotorial = true;
}

void SaveAndLoadData::Setdata(const SaveableItems1& record) {
  ReferanceManager& refs = Refs();
  PairSharedState(record, [](const auto& saved, auto& live) { live = saved; });
  // The copy above brings in lists of whatever length the file had. A short one is now filled up
  // with defaults and a long one cut, so that each matches the live game's own count.
  refs.deviceFrequency.resize(ReferanceManager::kKeySignalCount);
  refs.houseRestoreData.resize(refs.housePoint.size());
  for (HouseRestoreData& place : refs.houseRestoreData) place.TimersessionForRestore = 1;
  Level().Currentcarnumber = CarNumberOf(record.currentCar);
  FurnitureManager::Instance()->Restore(record.bughtedProducts);
  QuestsManager::Instance()->Restore(record.quests);

  Preferences& preferences = Preferences::Get();
  // GetPlayerPrefranceData reads this count back from the preferences, so it has to be there
  // before the next save.
  preferences.Set("AllSoldItemCatch", record.allSoldItemCatch);
  preferences.Set("SportsCarSave", record.isSportsCarSave);
  preferences.Set("isBoxDecided", record.isBoxDecided);
  preferences.Set("IsInstructionShown", record.isInstructionShown);
  preferences.Set("isSportsCarHack", record.isSportsCarHack);
  preferences.Set("isTotorialViewed", record.isTotorialViewed);
  preferences.Set("UiTotorial", record.UiTotorial);
}

void SaveAndLoadData::LoadPreviousGameData(const SaveableItems1& record) {
  // Only the quests and the owned tools are taken from the record; the rest is looked up in the
  // preferences under the earlier version's keys.
  ReferanceManager& refs = Refs();
  const Preferences& preferences = Preferences::Get();
  const Timer& timer = Level().Owner().Get<Timer>();

  for (std::size_t signal = 0; signal < refs.deviceFrequency.size(); ++signal) {
    refs.deviceFrequency[signal] =
        preferences.Int("deviceFrequencyCaptured" + std::to_string(signal)) == 1;
  }
  Level().Currentcarnumber = CarNumberOf(preferences.Int("CurrentCar"));
  FurnitureManager::Instance()->LoadData();
  QuestsManager::Instance()->Restore(record.quests);
  refs.isCarHacked = preferences.Int("isSportsCarHack") == 1;

  for (std::size_t place = 0; place < refs.totalSoldItemsFromHouse.size(); ++place) {
    // A houseIndexValue of 3 gives keys such as House_3_Known and House_3_Sold. The checked at()
    // calls throw when a list is too short, and LoadData_1 then reports no game.
    const std::string house = "House_" + std::to_string(refs.houseIndexValue.at(place));
    HouseRestoreData& data = refs.houseRestoreData.at(place);
    data.Known = preferences.Int(house + "_Known");
    data.Sold = refs.totalSoldItemsFromHouse[place] = preferences.Int(house + "_Sold");
    data.Schedualed = refs.houseSchedulingInfo.at(place) = preferences.Int(house + "_Schedualed");
    data.ActKnown = refs.houseIsKnownActial.at(place) = preferences.Int(house + "_ActKnown");
    data.restoreTime = timer.GetPreviousTimer(house + "_Timer");
  }
  // Such a game did not note which cars were used, only whether it had the tools to steal them.
  const auto owned = [&flags = record.baughtedWeapons](std::size_t device) {
    return device < flags.size() && flags[device];
  };
  refs.isGreenCarUsed = owned(devices::kHackingDevice);
  refs.isSportsCarUsed = owned(devices::kRelayHack);
  // No times are taken from such a game either, so all three count from the moment of loading.
  refs.GreenCarUsedTime = refs.SportsCarUsedTime = refs.HouseBaughtedTime = timer.GetCurrentTime();
}

}  // namespace morvane
