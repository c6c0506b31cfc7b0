#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/save_record.h"
#include "platform/scene/component.h"

namespace morvane {

/// A save that was not made to keep a game that could not be read, in words for the player.
class SaveRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Writes and reads a slot's save file, and handles the half of the record that is not loot: the
/// StealManager gathers and rebuilds the other. It sits beside the city's FileManager.
class SaveAndLoadData : public Component {
 public:
  /// Completes the gathered record, replaces the slot's file, keeping the one before, and refreshes
  /// the slot index. Throws when the file cannot be written, and then the earlier save is whole;
  /// and SaveRefused when the slot holds a game that could not be read and is not kept aside,
  /// which is not written over.
  void SaveData(SaveableItems1 record, const std::string& fileName);

  /// Reads the slot's file, or the one before it when that is damaged, and applies its half.
  /// Nothing when there is no file that can be used.
  std::optional<SaveableItems1> LoadData_1(const std::string& fileName);
  /// What the player is to hear of the last LoadData_1: empty, unless it went on from the save
  /// before the last.
  const std::string& FallbackNotice() const { return fallbackNotice_; }

  /// The slot's icon: the proudest thing that the player has.
  int GetIconNumberPeriority() const;

 private:
  void GetPlayerPrefranceData(SaveableItems1& record) const;
  void Setdata(const SaveableItems1& record);
  /// An earlier version kept part of its one game in the preferences.
  void LoadPreviousGameData(const SaveableItems1& record);
  /// The last save could not be read, and the one before was: the player is told, and where the
  /// last is `kept`, if it is.
  void TellOfFallback(const std::optional<std::filesystem::path>& kept);

  std::filesystem::path dataPath;
  /// The slot has a save file, and LoadData_1 could read no game from it.
  bool isSlotUnreadable_ = false;
  /// The slot's file is a whole save, worth keeping when it is replaced.
  bool isFileSound_ = false;
  std::string fallbackNotice_;
};

}  // namespace morvane
