#include "platform/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <system_error>

#include "platform/log.h"
#include "platform/storage/descriptor.h"

namespace morvane {
namespace fs = std::filesystem;
namespace {

WriteFault::Test injectedFault;
int injectedError = ENOSPC;
ReadFault::Test injectedReadFault;

/// Makes one system call of a replacement, and throws if it fails.
template <class Call>
auto Step(const fs::path& file, WriteStep step, Call call) {
  if (injectedFault && injectedFault(file, step)) {
    errno = injectedError;
  } else {
    auto result = call();
    while (result < 0 && errno == EINTR && step != WriteStep::Close) result = call();
    if (result >= 0) return result;
  }
  throw std::system_error(errno, std::generic_category(), "cannot write " + file.string());
}

/// Writes the contents into `target` by way of `temporary`. Faults and errors name `file`, which
/// is what the caller asked for.
void WriteAndRename(const fs::path& file, const fs::path& target, const fs::path& temporary,
                    std::string_view contents) {
  constexpr int kFlags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC;
  Descriptor out(
      Step(file, WriteStep::Create, [&] { return open(temporary.c_str(), kFlags, 0644); }));
  while (!contents.empty()) {
    contents.remove_prefix(Step(file, WriteStep::Write, [&] {
      return write(out.Number(), contents.data(), contents.size());
    }));
  }
  Step(file, WriteStep::Sync, [&] { return fsync(out.Number()); });
  Step(file, WriteStep::Close, [&] { return close(out.Release()); });
  Step(file, WriteStep::Rename, [&] { return rename(temporary.c_str(), target.c_str()); });
}

/// Where the contents of the file lie: links are followed, so that writing there keeps them links.
/// A loop of links is replaced itself.
fs::path ContentsOf(const fs::path& file) {
  constexpr int kMostLinks = 40;
  fs::path place = file;
  std::error_code error;
  for (int link = 0; link < kMostLinks && fs::is_symlink(place, error); ++link) {
    const fs::path target = fs::read_symlink(place, error);
    if (error) return file;
    place = target.is_absolute() ? target : place.parent_path() / target;
  }
  return fs::is_symlink(place, error) ? file : place;
}

bool HaveSameContents(const fs::path& file, const fs::path& other) {
  std::error_code error;
  if (fs::file_size(file, error) != fs::file_size(other, error) || error) return false;
  const std::optional<std::string> contents = ReadFile(file);
  return contents && ReadFile(other) == contents;
}

struct Aside {
  fs::path place;
  /// The place holds the same contents already.
  bool isTaken = false;
};

/// The first of "<name>.damaged", "<name>.damaged-2", ... that is free, or that already holds the
/// same contents as the file. Nothing when too many are taken.
std::optional<Aside> PlaceAside(const fs::path& file) {
  constexpr int kMostCopies = 1000;
  std::error_code error;
  const bool isFile = fs::is_regular_file(file, error);
  for (int number = 1; number <= kMostCopies; ++number) {
    const fs::path place = number == 1
                               ? fs::path(file.string() + ".damaged")
                               : fs::path(fmt::format("{}.damaged-{}", file.string(), number));
    if (!fs::exists(place, error)) return Aside{place};
    // The same damage met again, at each launch until the file is replaced, is kept once.
    if (isFile && HaveSameContents(file, place)) return Aside{place, true};
  }
  return std::nullopt;
}

// Makes a rename durable. Some file systems cannot, and the file is whole either way.
void SyncFolder(const fs::path& folder) {
  const Descriptor handle(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (handle.IsOpen()) fsync(handle.Number());
}

fs::path FindAssetFolder() {
  const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
  const fs::path installed = programFolder.parent_path() / "share" / "morvane";
  const fs::path built = programFolder / "assets";
  return fs::exists(built) || !fs::exists(installed) ? built : installed;
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& file) {
  if (injectedReadFault && injectedReadFault(file)) return std::nullopt;
  std::error_code error;
  const std::uintmax_t size = fs::file_size(file, error);
  if (error) return std::nullopt;
  std::string contents(size, '\0');
  std::ifstream in(file, std::ios::binary);
  if (!in.read(contents.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return contents;
}

void ReplaceFile(const fs::path& file, std::string_view contents) {
  const fs::path target = ContentsOf(file);
  const fs::path temporary = target.string() + ".new";
  try {
    WriteAndRename(file, target, temporary, contents);
  } catch (...) {
    unlink(temporary.c_str());
    throw;
  }
  SyncFolder(target.parent_path());
}

std::optional<fs::path> CopyAside(const fs::path& file) {
  const std::optional<Aside> aside = PlaceAside(file);
  if (aside && aside->isTaken) return aside->place;
  const std::optional<std::string> contents = ReadFile(file);
  try {
    if (aside && contents) {
      ReplaceFile(aside->place, *contents);
      return aside->place;
    }
  } catch (const std::system_error& error) {
    Log("{}", error.what());
  }
  Log("Cannot keep a copy of {}", file.string());
  return std::nullopt;
}

std::optional<fs::path> MoveAside(const fs::path& file) {
  const std::optional<Aside> aside = PlaceAside(file);
  std::error_code error;
  if (aside && aside->isTaken) {
    fs::remove(file, error);
  } else if (aside) {
    fs::rename(file, aside->place, error);
  }
  if (aside && !error) return aside->place;
  Log("{} cannot be moved aside: {}", file.string(), error ? error.message() : "too many copies");
  return std::nullopt;
}

fs::path PreviousOf(const fs::path& file) {
  return file.string() + ".previous";
}

void KeepPrevious(const fs::path& file) {
  const fs::path contents = ContentsOf(file);
  const fs::path previous = ContentsOf(PreviousOf(file));
  const fs::path temporary = previous.string() + ".new";
  unlink(temporary.c_str());
  // A second name for the same contents costs nothing; a file system without them gets a copy.
  Step(file, WriteStep::KeepPrevious, [&] {
    if (link(contents.c_str(), temporary.c_str()) == 0) return 0;
    std::error_code error;
    fs::copy_file(contents, temporary, error);
    if (error) errno = error.value();
    return error ? -1 : 0;
  });
  try {
    Step(file, WriteStep::Rename, [&] { return rename(temporary.c_str(), previous.c_str()); });
  } catch (...) {
    unlink(temporary.c_str());
    throw;
  }
}

fs::path AssetPath(std::string_view name) {
  static const fs::path folder = FindAssetFolder();
  return folder / name;
}

std::string ReadAsset(std::string_view name) {
  std::optional<std::string> contents = ReadFile(AssetPath(name));
  if (!contents) throw FatalError("the asset {} is missing", AssetPath(name).string());
  return std::move(*contents);
}

void WriteAsset(std::string_view name, std::string_view contents) {
  const fs::path file = AssetPath(name);
  std::error_code ignored;  // The write below fails too.
  fs::create_directories(file.parent_path(), ignored);
  std::ofstream out(file, std::ios::binary);
  out << contents << std::flush;
  if (!out) throw FatalError("cannot write {}", file.string());
}

ReadFault::ReadFault(Test fails) {
  injectedReadFault = std::move(fails);
}

ReadFault::~ReadFault() {
  injectedReadFault = nullptr;
}

WriteFault::WriteFault(Test fails, int error) {
  injectedFault = std::move(fails);
  injectedError = error;
}

WriteFault::~WriteFault() {
  injectedFault = nullptr;
  injectedError = ENOSPC;
}

}  // namespace morvane
