#pragma once

#include <filesystem>
#include <string_view>

#include "platform/scene/service.h"
#include "platform/storage/descriptor.h"

namespace morvane {

/// The folder of the player's saves, preferences and log, locked against a second running copy.
class DataFolder : public Service<DataFolder> {
 public:
  /// $XDG_DATA_HOME/<application>, or the same under ~/.local/share.
  static std::filesystem::path DefaultPath(std::string_view application);

  /// Creates the folder if need be. Throws FatalError when it cannot be written or is in use.
  explicit DataFolder(std::filesystem::path folder);
  ~DataFolder();

  const std::filesystem::path& Path() const { return folder_; }
  std::filesystem::path File(std::string_view name) const { return folder_ / name; }

 private:
  std::filesystem::path folder_;
  Descriptor lock_;
};

/// A fresh, empty folder that is removed with its contents afterwards.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& Path() const { return folder_; }

 private:
  std::filesystem::path folder_;
};

}  // namespace morvane
