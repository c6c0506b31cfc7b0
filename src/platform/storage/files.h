#pragma once

#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace morvane {

/// The whole file, or nothing when it is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Replaces the file so that a crash or a full disk leaves either the old contents or the new:
/// writes a temporary file, syncs it and renames it. A file that is a link stays one: its target
/// is replaced. Throws std::system_error when it fails.
void ReplaceFile(const std::filesystem::path& file, std::string_view contents);

/// Keeps a copy of a file that could not be used, as "<name>.damaged", for rescue by hand. A copy
/// kept before is never replaced: the next is "<name>.damaged-2", and so on. Where the contents
/// are kept, which may be an earlier copy of the same; nothing when the copy failed.
std::optional<std::filesystem::path> CopyAside(const std::filesystem::path& file);

/// Moves a file or a folder that is in the way to such a name, whole, without reading it. Where
/// it is kept; nothing when it could not be moved.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file);

/// Keeps the file as it stands as "<name>.previous", in place of an older one, for when it is
/// replaced and the new one is later found damaged. Throws std::system_error when it fails.
void KeepPrevious(const std::filesystem::path& file);
/// Where KeepPrevious keeps its copy.
std::filesystem::path PreviousOf(const std::filesystem::path& file);

/// Where a file that ships with the game lies: "data/..." or something baked.
std::filesystem::path AssetPath(std::string_view name);
/// Throws FatalError when the asset is missing.
std::string ReadAsset(std::string_view name);
/// For the bake. Creates the folders on the way; throws FatalError when it fails.
void WriteAsset(std::string_view name, std::string_view contents);

enum class WriteStep { Create, Write, Sync, Close, Rename, KeepPrevious };

/// While it lives, ReadFile fails for each file for which `fails` holds, as on a failing disk.
class ReadFault {
 public:
  using Test = std::function<bool(const std::filesystem::path& file)>;

  explicit ReadFault(Test fails);
  ReadFault(const ReadFault&) = delete;
  ~ReadFault();
};

/// While it lives, every step of ReplaceFile for which `fails` holds fails with the error number
/// given: by default as on a full disk.
class WriteFault {
 public:
  using Test = std::function<bool(const std::filesystem::path& file, WriteStep step)>;

  explicit WriteFault(Test fails, int error = ENOSPC);
  WriteFault(const WriteFault&) = delete;
  ~WriteFault();
};

}  // namespace morvane
