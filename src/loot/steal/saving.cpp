#include "core/level_manager.h"
#include "core/referance_manager.h"
#include "core/save_and_load_data.h"
#include "core/slot_index.h"
#include "loot/steal_manager.h"
#include "platform/log.h"
#include "platform/storage/preferences.h"

namespace morvane {

bool StealManager::SaveData(bool isAutosave) {
  LevelManager& level = Level();
  Preferences& preferences = Preferences::Get();
  bool succeeded = false;
  try {
    preferences.Set("isFirstLoadAfterRestock", 1);
    preferences.Set("MultiFiles_1", 1);
    preferences.Set(CurrentSlot(), 1);
    Refs().saveAndLoad->Get<SaveAndLoadData>().SaveData(Gather(), CurrentSlot());

    level.isStealSomeThing = level.isMoneyChange = false;
    preferences.Set("TotalPlayerMoney", level.totalMoney);
    preferences.Set("UnSaved_Data", 0);
    preferences.Remove(kUnsavedLocalMoneyKey);
    succeeded = true;
  } catch (const std::exception& error) {
    Log("print error at save data at stealmanager {}", error.what());
  }
  if (!isAutosave || !succeeded) StartRoutine(checkAdloaded(succeeded));
  return succeeded;
}

void StealManager::LoadData() {
  const std::optional<SaveableItems1> save =
      Refs().saveAndLoad->Get<SaveAndLoadData>().LoadData_1(CurrentSlot());
  savedData = save.value_or(SaveableItems1{});
  if (save) ExtractValues(savedData);
}

SaveableItems1 StealManager::Gather() const {
  SaveableItems1 record;
  record.playerPosition = Refs().FPSplayer->Position();
  record.cash = Level().totalMoney;
  record.isHouseBaught = Level().IshouseBaught;
  return record;
}

void StealManager::ExtractValues(const SaveableItems1& save) {
  Level().totalMoney = std::max(save.cash, 0);
  Level().IshouseBaught = save.isHouseBaught;
}

Routine StealManager::checkAdloaded(bool succeeded) {
  constexpr float kSavingShownFor = 0.1f;
  co_await Seconds(kSavingShownFor);
  const ReferanceManager& refs = Refs();
  refs.GameSavingPanel->SetActive(false);
  (succeeded ? refs.GameSavedPanel : refs.saveFailedPanel)->SetActive(true);
}

}  // namespace morvane
