/*
 * Settles where the player's files go, makes sure that the folder can be written, and holds a lock
 * on it for as long as its DataFolder lives. Creating and locking happen while the members are
 * initialised, so a failure throws before the log file is set.
 */
#include "platform/storage/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/log.h"

namespace morvane {
namespace fs = std::filesystem;
namespace {

Descriptor CreateAndLock(const fs::path& folder) {
  const auto unwritable = [&](std::string_view reason) {
    return FatalError("cannot write to the data folder {}: {}", folder.string(), reason);
  };
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) throw unwritable(error.message());
  if (access(folder.c_str(), W_OK) != 0) throw unwritable(std::strerror(errno));

  // The lock lasts as long as this descriptor is open; O_CLOEXEC keeps a program started with exec
  // from inheriting it.
  Descriptor lock(open((folder / "morvane.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644));
  if (!lock.IsOpen()) throw unwritable(std::strerror(errno));
  if (flock(lock.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw FatalError("another copy of the game is already using {}", folder.string());
  }
  return lock;
}

}  // namespace

fs::path DataFolder::DefaultPath(std::string_view application) {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is passed over as if it were unset.
  if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / application;
  const char* home = std::getenv("HOME");
  if (!home) throw FatalError("HOME is not set: name a data folder with --data-dir");
  return fs::path(home) / ".local" / "share" / application;
}

DataFolder::DataFolder(fs::path folder)
    : folder_(std::move(folder)), lock_(CreateAndLock(folder_)) {
  SetLogFile(File("morvane.log"));
}

DataFolder::~DataFolder() {
  SetLogFile({});
}

TemporaryFolder::TemporaryFolder() {
  std::string name = fs::temp_directory_path() / "morvane-XXXXXX";
  // mkdtemp fills in the Xs in place, so `name` is the real path afterwards.
  if (!mkdtemp(name.data())) throw FatalError("cannot create {}: {}", name, std::strerror(errno));
  folder_ = name;
}

TemporaryFolder::~TemporaryFolder() {
  // A removal that fails must not throw out of the destructor.
  std::error_code ignored;
  fs::remove_all(folder_, ignored);
}

}  // namespace morvane
