#include "core/slot_index.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <ctime>
#include <map>
#include <nlohmann/json.hpp>

#include "core/save_record.h"
#include "platform/log.h"
#include "platform/storage/data_file.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/ui/typeface.h"
#include "platform/ui/utf8.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr std::string_view kIndexName = "FilesData";
/// In a fingerprint, for contents that could not be read.
constexpr std::string_view kUnread = "unread";
constexpr std::string_view kExtension = ".Tavrisk";
/// In bytes. It leaves room in a file name for the extension and that of a temporary copy.
constexpr std::size_t kLongestName = 220;
constexpr std::size_t kShortestName = 2;
/// In bytes. A save is some tens of kilobytes: a file beyond this is none, and is not read.
constexpr std::uintmax_t kLargestSave = 64 << 20;

fs::path FileNamed(std::string_view name) {
  return DataFolder::Get().File(fmt::format("{}{}", name, kExtension));
}

std::string Lowered(std::string_view text) {
  std::string lowered;
  for (const unsigned char letter : text) lowered += std::tolower(letter);
  return lowered;
}

bool CanBeFile(std::string_view name) {
  const auto isForbidden = [](unsigned char letter) {
    return letter == '/' || letter == '\\' || std::iscntrl(letter);
  };
  return !name.empty() && name.size() <= kLongestName && std::ranges::none_of(name, isForbidden) &&
         Lowered(name) != Lowered(kIndexName);
}

std::string WithNumbersMasked(std::string_view name) {
  std::string masked;
  for (const unsigned char letter : name) {
    if (!std::isdigit(letter)) {
      masked += letter;
    } else if (!masked.ends_with('#')) {
      masked += '#';
    }
  }
  return masked;
}

bool IsReserved(std::string_view name) {
  const auto reserved = DataNode::Load("reserved_slot_names.json").As<std::vector<std::string>>();
  return std::ranges::any_of(reserved, [lowered = Lowered(name)](const std::string& key) {
    return Lowered(key) == lowered || Lowered(key) == WithNumbersMasked(lowered);
  });
}

/// A damaged index can hold any number, and one beyond `int` must not wrap round.
int ReadWhole(const Json& entry, const char* key) {
  constexpr double kLargest = 1e9;
  return static_cast<int>(std::clamp(entry.value(key, 0.0), -kLargest, kLargest));
}

bool isIndexRebuilt = false;

bool IsFarTooLarge(const fs::path& file) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(file, error);
  return !error && size > kLargestSave;
}

/// The whole text of a save file or of the index. Throws when there is none to be had.
std::string TextOf(const fs::path& file) {
  if (IsFarTooLarge(file)) throw std::runtime_error("it is far larger than any saved game");
  std::optional<std::string> text = ReadFile(file);
  if (!text) throw std::runtime_error("it cannot be read");
  return std::move(*text);
}

SaveDataOfSavedFiles ParsedIndex(const fs::path& file) {
  const Json json = Json::parse(TextOf(file));
  SaveDataOfSavedFiles index;
  for (const Json& entry : json.at("fileData").get_ref<const Json::array_t&>()) {
    FileData slot{.fileName = entry.value("fileName", ""),
                  .date = entry.value("date", ""),
                  .time = entry.value("time", ""),
                  .filePic = ReadWhole(entry, "filePic"),
                  .CurrentCredits = ReadWhole(entry, "CurrentCredits")};
    if (CanBeFile(slot.fileName)) index.fileData.push_back(std::move(slot));
  }
  return index;
}

std::string Stamp(fs::file_time_type time, const char* format) {
  const auto seconds =
      std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::file_clock::to_sys(time));
  const std::time_t since = std::chrono::system_clock::to_time_t(seconds);
  std::tm local{};
  localtime_r(&since, &local);
  char text[32];
  std::strftime(text, sizeof text, format, &local);
  return text;
}

/// The slot that a file in the data folder belongs to: its own save, or the one kept before it.
std::optional<std::string> SlotOfFile(const fs::path& file) {
  const std::string name = file.filename().string();
  const std::string previous = PreviousOf(kExtension).string();
  const std::size_t end = name.ends_with(kExtension) ? name.size() - kExtension.size()
                          : name.ends_with(previous) ? name.size() - previous.size()
                                                     : 0;
  const std::string slot = name.substr(0, end);
  if (end == 0 || !CanBeFile(slot)) return std::nullopt;
  return slot;
}

/// The slots that have save files in the folder but no entry in `listed`, the last saved first.
std::vector<FileData> UnlistedSlots(const std::vector<FileData>& listed) {
  std::map<std::string, fs::file_time_type> found;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(DataFolder::Get().Path(), error)) {
    const std::optional<std::string> slot = SlotOfFile(entry.path());
    if (!slot || !entry.is_regular_file(error)) continue;
    if (std::ranges::any_of(listed, [&](const FileData& old) { return old.fileName == *slot; })) {
      continue;
    }
    const fs::file_time_type time = entry.last_write_time(error);
    fs::file_time_type& latest = found.emplace(*slot, time).first->second;
    latest = std::max(latest, time);
  }
  std::vector<std::pair<std::string, fs::file_time_type>> byTime(found.begin(), found.end());
  std::ranges::sort(byTime, std::greater{}, [](const auto& slot) { return slot.second; });
  std::vector<FileData> slots;
  for (const auto& [name, time] : byTime) {
    slots.push_back({.fileName = name,
                     .date = Stamp(time, "%d / %m / %Y"),
                     .time = Stamp(time, "%I: %M:%S %p"),
                     .CurrentCredits = SavedCash(name).value_or(0)});
  }
  return slots;
}

/// The index on the disk; nothing when there is none, or when it is damaged and so set aside.
std::optional<SaveDataOfSavedFiles> ReadIndex(const fs::path& file, bool& isDamaged) {
  std::error_code error;
  if (!fs::exists(file, error) && !error) return std::nullopt;
  try {
    return ParsedIndex(file);
  } catch (const std::exception& damage) {
    Log("{} cannot be used ({}); it is made again from the saved games", file.string(),
        damage.what());
  }
  MoveAside(file);
  isDamaged = true;
  return std::nullopt;
}

/// Blanks that look like none, or like another: a name holds only the plain one.
bool IsOddBlank(char32_t character) {
  return character == U'\u00A0' || character == U'\u1680' ||
         (character >= U'\u2000' && character <= U'\u200F') ||
         (character >= U'\u2028' && character <= U'\u202F') ||
         (character >= U'\u205F' && character <= U'\u206F') || character == U'\u3000' ||
         character == U'\uFEFF';
}

/// Every character shows, in the fonts that the panel writes names in.
bool IsDrawable(std::string_view name) {
  static const Typeface title("title");
  static const Typeface body("body");
  // A malformed sequence would read as a question mark.
  const std::u32string characters = FromUtf8(name);
  if (ToUtf8(characters) != name) return false;
  return std::ranges::all_of(characters, [](char32_t character) {
    return character >= U' ' && !IsOddBlank(character) && title.Draws(character) &&
           body.Draws(character);
  });
}

}  // namespace

std::optional<SaveDataOfSavedFiles> LoadFilesData() {
  bool isDamaged = false;
  std::optional<SaveDataOfSavedFiles> index = ReadIndex(FileNamed(kIndexName), isDamaged);
  isIndexRebuilt |= isDamaged;
  // The save files are what counts. A save whose listing was cut short, a kill while the index was
  // made again, or a file brought from another machine leaves one out, and it is listed first.
  std::vector<FileData> slots = UnlistedSlots(index ? index->fileData : std::vector<FileData>{});
  if (slots.empty() && !isDamaged) return index;
  if (index) std::ranges::move(index->fileData, std::back_inserter(slots));
  SaveDataOfSavedFiles whole{std::move(slots)};
  try {
    WriteSlotIndex(whole);
  } catch (const std::exception& failure) {
    Log("{}", failure.what());
  }
  return whole;
}

bool TakeIndexRebuiltNotice() {
  return std::exchange(isIndexRebuilt, false);
}

void WriteSlotIndex(const SaveDataOfSavedFiles& index) {
  Json entries = Json::array();
  for (const FileData& slot : index.fileData) {
    entries.push_back({{"fileName", slot.fileName},
                       {"date", slot.date},
                       {"time", slot.time},
                       {"filePic", slot.filePic},
                       {"CurrentCredits", slot.CurrentCredits}});
  }
  ReplaceFile(FileNamed(kIndexName), Json{{"fileData", entries}}.dump());
}

std::string CurrentSlot() {
  return Preferences::Get().Text("FileName", "firstSave");
}

fs::path SlotFile(std::string_view slot) {
  if (!CanBeFile(slot)) throw std::invalid_argument(fmt::format("'{}' is no slot name", slot));
  return FileNamed(slot);
}

std::string SlotFingerprint(std::string_view slot) {
  constexpr std::uint64_t kOffset = 14695981039346656037u;
  constexpr std::uint64_t kPrime = 1099511628211u;
  fs::path file;
  try {
    file = SlotFile(slot);
  } catch (const std::invalid_argument&) {
    return "none";
  }
  struct stat status{};
  if (stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return "none";
  const std::string identity = fmt::format("{:x}-{:x}-{:x}.{:x}", status.st_ino, status.st_size,
                                           status.st_mtim.tv_sec, status.st_mtim.tv_nsec);
  std::string text;
  try {
    text = TextOf(file);
  } catch (const std::exception&) {
    return fmt::format("{}:{}", identity, kUnread);
  }
  std::uint64_t hash = kOffset;
  for (const unsigned char byte : text) hash = (hash ^ byte) * kPrime;
  return fmt::format("{}:{:016x}", identity, hash);
}

bool IsSameSlotState(std::string_view noted, std::string_view now) {
  // Fingerprints of earlier versions hold the contents alone.
  const auto split = [](std::string_view print) {
    const std::size_t colon = print.find(':');
    if (colon == std::string_view::npos) return std::pair{std::string_view{}, print};
    return std::pair{print.substr(0, colon), print.substr(colon + 1)};
  };
  const auto [notedFile, notedContents] = split(noted);
  const auto [nowFile, nowContents] = split(now);
  // The contents tell two states apart best, even on a disk with a coarse clock. Without them the
  // file's place does, since a save always writes a new file.
  if (notedContents == kUnread || nowContents == kUnread) return notedFile == nowFile;
  return notedContents == nowContents;
}

std::optional<SaveableItems1> ReadSavedGame(std::string_view slot, const DamageReport& damaged) {
  fs::path file;
  try {
    file = SlotFile(slot);
  } catch (const std::invalid_argument&) {
    return std::nullopt;
  }
  for (const fs::path& candidate : {file, PreviousOf(file)}) {
    std::error_code error;
    if (!fs::exists(candidate, error)) continue;
    try {
      return SaveableItems1::FromJson(TextOf(candidate));
    } catch (const std::exception& damage) {
      if (damaged) damaged(candidate, damage.what());
    }
  }
  return std::nullopt;
}

bool IsUnreadable(std::string_view slot) {
  bool isThere = false;
  const std::optional<SaveableItems1> game =
      ReadSavedGame(slot, [&](const fs::path&, const std::string&) { isThere = true; });
  return isThere && !game;
}

bool HoldsGame(std::string_view slot) {
  return ReadSavedGame(slot).has_value();
}

std::optional<fs::path> KeepAside(const fs::path& file, bool mayMove) {
  std::error_code error;
  if (IsFarTooLarge(file) || !fs::is_regular_file(file, error)) return MoveAside(file);
  std::optional<fs::path> copy = CopyAside(file);
  return copy || !mayMove ? copy : MoveAside(file);
}

void SetAsideSlot(std::string_view slot) {
  const fs::path file = SlotFile(slot);
  for (const fs::path& candidate : {file, PreviousOf(file)}) {
    std::error_code error;
    if (fs::exists(candidate, error)) MoveAside(candidate);
  }
}

std::optional<int> SavedCash(std::string_view slot) {
  const std::optional<SaveableItems1> game = ReadSavedGame(slot);
  if (!game) return std::nullopt;
  return std::max(game->cash, 0);
}

void DeleteSlot(std::string_view slot) {
  const fs::path file = SlotFile(slot);
  std::error_code error;
  // A kill in between leaves the game whole, and listed again, rather than only its older save.
  fs::remove(PreviousOf(file), error);
  fs::remove(file, error);
  // A new slot of the same name must begin as new games do.
  Preferences& preferences = Preferences::Get();
  for (const char* suffix : {"", "isDeathByBank", "lastDeathByBank"}) {
    preferences.Remove(fmt::format("{}{}", slot, suffix));
  }
  // A note of the first heist is its fingerprint, a blank and the slot.
  const std::string heistNote = preferences.Text("FirstHeistUnfinishedIn");
  const std::size_t blank = heistNote.find(' ');
  if (blank != std::string::npos && heistNote.substr(blank + 1) == slot) {
    preferences.Remove("FirstHeistUnfinishedIn");
  }
}

void DeleteAllSlots() {
  const std::vector<fs::directory_entry> entries(fs::directory_iterator(DataFolder::Get().Path()),
                                                 {});
  for (const fs::directory_entry& entry : entries) {
    const bool isSave = entry.path().extension() == kExtension ||
                        entry.path().string().ends_with(PreviousOf(kExtension).string());
    if (entry.is_regular_file() && isSave) fs::remove(entry);
  }
}

std::string TrimmedName(std::string_view name) {
  const std::size_t first = name.find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  return std::string(name.substr(first, name.find_last_not_of(' ') - first + 1));
}

bool IsFreeSlotName(std::string_view typed, const std::vector<FileData>& listed) {
  const std::string name = TrimmedName(typed);
  const auto hasName = [&](const FileData& slot) {
    return Lowered(TrimmedName(slot.fileName)) == Lowered(name);
  };
  // A name that begins with a dot would make a hidden file.
  return FromUtf8(name).size() >= kShortestName && !name.starts_with('.') && CanBeFile(name) &&
         IsDrawable(name) && !IsReserved(name) && std::ranges::none_of(listed, hasName);
}

}  // namespace morvane
