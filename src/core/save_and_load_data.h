#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/save_record.h"
#include "platform/scene/component.h"

namespace morvane {

/// Writes and reads a slot's save file, and handles the half of the record that is not loot: the
/// StealManager gathers and rebuilds the other. It sits beside the city's FileManager.
class SaveAndLoadData : public Component {
 public:
  /// Completes the gathered record, replaces the slot's file and refreshes the slot index. Throws
  /// when a file cannot be written; the earlier save is then whole.
  void SaveData(SaveableItems1 record, const std::string& fileName);

  /// Reads the slot's file and applies its half. Nothing when there is no file that can be used.
  std::optional<SaveableItems1> LoadData_1(const std::string& fileName);

  /// The slot's icon: the proudest thing that the player has.
  int GetIconNumberPeriority() const;

 private:
  void GetPlayerPrefranceData(SaveableItems1& record) const;
  void Setdata(const SaveableItems1& record);
  /// An earlier version kept part of its one game in the preferences.
  void LoadPreviousGameData(const SaveableItems1& record);

  std::filesystem::path dataPath;
};

}  // namespace morvane
