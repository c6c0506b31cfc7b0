#pragma once

#include <filesystem>
#include <functional>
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

struct SaveableItems1;

/// Nothing when there is no index and no save file. Entries whose names could not be files are
/// left out, and slots with save files but no entry are put first. A file that cannot be used is
/// set aside, and the index made again from the save files there are.
std::optional<SaveDataOfSavedFiles> LoadFilesData();
/// True once after LoadFilesData had to make the index again.
bool TakeIndexRebuiltNotice();
/// Replaces the file as a whole, or throws.
void WriteSlotIndex(const SaveDataOfSavedFiles& index);

/// The slot that is played. Its name is also the preference key that is 1 once it has been.
std::string CurrentSlot();
/// The slot's save file. Throws std::invalid_argument for a name that cannot be one.
std::filesystem::path SlotFile(std::string_view slot);
/// Hears of a file of the slot that is there but cannot be read, and why.
using DamageReport = std::function<void(const std::filesystem::path& file, const std::string& why)>;
/// The game saved in the slot: its last save, or the one before when that cannot be read. Nothing
/// when neither can, or the slot has none.
std::optional<SaveableItems1> ReadSavedGame(std::string_view slot,
                                            const DamageReport& damaged = {});
/// The slot has a save file, but no game can be read from it.
bool IsUnreadable(std::string_view slot);
/// A game can be read from the slot's files.
bool HoldsGame(std::string_view slot);
/// Keeps a save file that could not be read, whole, for rescue: as a copy, or moved aside when it
/// is far too large to be a save or is no file, or when the copy fails and `mayMove`. Where it is
/// kept; nothing when it is not.
std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& file, bool mayMove);
/// Moves the slot's save files aside, whole, so that the slot is empty.
void SetAsideSlot(std::string_view slot);
/// Deletes the slot's save files and the preferences that carry its name.
void DeleteSlot(std::string_view slot);

/// Tells one state of the slot's save file from another, by its place on the disk and its
/// contents; "none" for no file.
std::string SlotFingerprint(std::string_view slot);
/// Whether two fingerprints are of the same state. When either was taken while the contents could
/// not be read, the place on the disk alone tells.
bool IsSameSlotState(std::string_view noted, std::string_view now);
/// The money of ReadSavedGame.
std::optional<int> SavedCash(std::string_view slot);
/// Deletes every save file and the index, and nothing else in the data folder.
void DeleteAllSlots();

/// The name without the blanks around it.
std::string TrimmedName(std::string_view name);
/// Whether the player may give a new slot this name, once trimmed: one that every font of the
/// panel draws whole, that no slot has, and that looks like none.
bool IsFreeSlotName(std::string_view name, const std::vector<FileData>& listed);

}  // namespace morvane
