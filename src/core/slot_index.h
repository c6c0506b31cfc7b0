#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

/// What the slot panel shows of one saved game.
struct FileData {
  std::string fileName;
  std::string date;
  std::string time;
  int filePic = 0;
  int CurrentCredits = 0;
};

/// The slot index: the saved games, the most recently saved first.
struct SaveDataOfSavedFiles {
  std::vector<FileData> fileData;
};

/// Nothing when no slot was ever listed. Entries whose names could not be files are left out.
/// Throws when the file is there but cannot be used.
std::optional<SaveDataOfSavedFiles> LoadFilesData();
/// Replaces the file as a whole, or throws.
void WriteSlotIndex(const SaveDataOfSavedFiles& index);

/// The slot that is played. Its name is also the preference key that is 1 once it has been.
std::string CurrentSlot();
/// The slot's save file. Throws std::invalid_argument for a name that cannot be one.
std::filesystem::path SlotFile(std::string_view slot);
/// Tells one state of the slot's save file from another; the same for no file and one that cannot
/// be read.
std::string SlotFingerprint(std::string_view slot);
/// The money in the slot's save file, or nothing when there is no file that can be read.
std::optional<int> SavedCash(std::string_view slot);
/// Deletes every save file and the index, and nothing else in the data folder.
void DeleteAllSlots();

/// Whether the player may give a new slot this name.
bool IsFreeSlotName(std::string_view name, const std::vector<FileData>& listed);

}  // namespace morvane
