#pragma once

#include "core/save_record.h"
#include "core/singleton.h"

namespace morvane {

/// The preference that holds home-screen money which is in the wallet but in no save yet.
inline constexpr std::string_view kUnsavedLocalMoneyKey = "UnsavedLocalMoney";

/// Owns the loot: what the player has taken, where it lies and what he has sold. Each feature below
/// is implemented in loot/steal/<feature>.cpp, and keeps its own state in a struct.
class StealManager : public Singleton<StealManager> {
 public:
  // Saving and loading: saving.cpp

  /// The record that this city started from. The garage keeps the cars' looks in it.
  SaveableItems1 savedData;

  /// The one way to save the game. An autosave shows nothing unless it fails. False if it failed.
  bool SaveData(bool isAutosave);
  /// Reads the current slot and rebuilds the world from it.
  void LoadData();

 private:
  // saving.cpp
  SaveableItems1 Gather() const;
  void ExtractValues(const SaveableItems1& save);
  Routine checkAdloaded(bool succeeded);
};

/// The running city's loot. Throws in a scene without any.
inline StealManager& Loot() {
  return *StealManager::Instance();
}

}  // namespace morvane
