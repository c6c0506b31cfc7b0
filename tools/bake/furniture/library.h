#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

struct zip;

#include "platform/math.h"

namespace morvane {

/// An open ZIP file. Not to be shared between threads.
class Archive {
 public:
  /// Throws if the file cannot be opened.
  explicit Archive(const std::filesystem::path& file);

  /// The contents of an entry, if there is one of that name.
  std::optional<std::string> Read(const std::string& entry) const;

 private:
  std::unique_ptr<zip, void (*)(zip*)> zip_;
};

/// What a library's catalogue says of one of its models.
struct LibraryEntry {
  std::string title;
  std::string author;
  std::string objFile;
  glm::mat3 rotation{1};
};

/// One of the installed furniture libraries: an archive of models with a catalogue.
class Library {
 public:
  explicit Library(std::filesystem::path file);

  const std::filesystem::path& File() const { return file_; }

  /// Null if the library has no model of that id.
  const LibraryEntry* Find(const std::string& id) const;

 private:
  std::filesystem::path file_;
  std::map<std::string, LibraryEntry> entries_;
};

}  // namespace morvane
