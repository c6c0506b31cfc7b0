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
ReadFault::Test injectedReadFault;

/// Makes one system call of a replacement, and throws if it fails.
template <class Call>
auto Step(const fs::path& file, WriteStep step, Call call) {
  if (injectedFault && injectedFault(file, step)) {
    errno = ENOSPC;
  } else {
    auto result = call();
    while (result < 0 && errno == EINTR && step != WriteStep::Close) result = call();
    if (result >= 0) return result;
  }
  throw std::system_error(errno, std::generic_category(), "cannot write " + file.string());
}

void WriteAndRename(const fs::path& temporary, const fs::path& file, std::string_view contents) {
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
  Step(file, WriteStep::Rename, [&] { return rename(temporary.c_str(), file.c_str()); });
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
  const fs::path temporary = file.string() + ".new";
  try {
    WriteAndRename(temporary, file, contents);
  } catch (...) {
    unlink(temporary.c_str());
    throw;
  }
  SyncFolder(file.parent_path());
}

void CopyAside(const fs::path& file) {
  constexpr int kMostCopies = 1000;
  std::error_code error;
  const std::optional<std::string> contents = ReadFile(file);
  fs::path copy = file.string() + ".damaged";
  for (int number = 2; fs::exists(copy, error) && number <= kMostCopies; ++number) {
    // The same damage met again, at each launch until the file is replaced, is kept once.
    if (contents && ReadFile(copy) == contents) return;
    copy = fmt::format("{}.damaged-{}", file.string(), number);
  }
  fs::copy_file(file, copy, fs::copy_options::none, error);
  if (error) Log("Cannot keep a copy of {}: {}", file.string(), error.message());
}

void MoveAside(const fs::path& file) {
  constexpr int kMostCopies = 1000;
  std::error_code error;
  if (fs::is_regular_file(file, error)) {
    CopyAside(file);
    fs::remove(file, error);
    return;
  }
  for (int number = 1; number <= kMostCopies; ++number) {
    const fs::path aside = fmt::format("{}.damaged-{}", file.string(), number);
    if (fs::exists(aside, error)) continue;
    fs::rename(file, aside, error);
    break;
  }
  if (error) Log("{} cannot be moved aside: {}", file.string(), error.message());
}

fs::path PreviousOf(const fs::path& file) {
  return file.string() + ".previous";
}

void KeepPrevious(const fs::path& file) {
  const fs::path previous = PreviousOf(file);
  const fs::path temporary = previous.string() + ".new";
  unlink(temporary.c_str());
  // A second name for the same contents costs nothing; a file system without them gets a copy.
  Step(file, WriteStep::KeepPrevious, [&] {
    if (link(file.c_str(), temporary.c_str()) == 0) return 0;
    std::error_code error;
    fs::copy_file(file, temporary, error);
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

WriteFault::WriteFault(Test fails) {
  injectedFault = std::move(fails);
}

WriteFault::~WriteFault() {
  injectedFault = nullptr;
}

}  // namespace morvane
