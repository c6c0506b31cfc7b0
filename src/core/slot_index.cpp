#include "core/slot_index.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "core/save_record.h"
#include "platform/log.h"
#include "platform/storage/data_file.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/ui/utf8.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr std::string_view kIndexName = "FilesData";
constexpr std::string_view kExtension = ".Tavrisk";
/// In bytes. It leaves room in a file name for the extension and that of a temporary copy.
constexpr std::size_t kLongestName = 220;
constexpr std::size_t kShortestName = 2;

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

std::size_t TrimmedLength(std::string_view name) {
  const std::u32string characters = FromUtf8(name);
  const std::size_t first = characters.find_first_not_of(U' ');
  return first == characters.npos ? 0 : characters.find_last_not_of(U' ') - first + 1;
}

}  // namespace

std::optional<SaveDataOfSavedFiles> LoadFilesData() {
  const fs::path file = FileNamed(kIndexName);
  if (!fs::exists(file)) return std::nullopt;

  const Json json = Json::parse(ReadFile(file).value_or(""));
  SaveDataOfSavedFiles index;
  for (const Json& entry : json.at("fileData")) {
    FileData slot{.fileName = entry.value("fileName", ""),
                  .date = entry.value("date", ""),
                  .time = entry.value("time", ""),
                  .filePic = ReadWhole(entry, "filePic"),
                  .CurrentCredits = ReadWhole(entry, "CurrentCredits")};
    if (CanBeFile(slot.fileName)) index.fileData.push_back(std::move(slot));
  }
  return index;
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
  std::optional<std::string> text;
  try {
    text = ReadFile(SlotFile(slot));
  } catch (const std::invalid_argument&) {
  }
  if (!text) return "none";
  std::uint64_t hash = kOffset;
  for (const unsigned char byte : *text) hash = (hash ^ byte) * kPrime;
  return fmt::format("{:016x}", hash);
}

std::optional<int> SavedCash(std::string_view slot) {
  try {
    const std::optional<std::string> text = ReadFile(SlotFile(slot));
    if (!text) return std::nullopt;
    return std::max(SaveableItems1::FromJson(*text).cash, 0);
  } catch (const std::exception& error) {
    Log("the money of {} cannot be read: {}", slot, error.what());
    return std::nullopt;
  }
}

void DeleteAllSlots() {
  const std::vector<fs::directory_entry> entries(fs::directory_iterator(DataFolder::Get().Path()),
                                                 {});
  for (const fs::directory_entry& entry : entries) {
    if (entry.is_regular_file() && entry.path().extension() == kExtension) fs::remove(entry);
  }
}

bool IsFreeSlotName(std::string_view name, const std::vector<FileData>& listed) {
  const auto hasName = [&](const FileData& slot) {
    return Lowered(slot.fileName) == Lowered(name);
  };
  return TrimmedLength(name) >= kShortestName && CanBeFile(name) && !IsReserved(name) &&
         std::ranges::none_of(listed, hasName);
}

}  // namespace morvane
