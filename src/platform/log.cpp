/*
 * Keeps one debug log for the whole program, and beside it a short list of uncaught errors that
 * waits to be taken. One mutex guards the list and the sinks, which are spdlog's unsynchronised
 * kind. The listener stays outside that lock.
 */
#include "platform/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <cstdlib>
#include <mutex>
#include <utility>

namespace morvane {
namespace {

constexpr std::size_t kMaxLogBytes = 1 << 20;
// An error that repeats every frame must not fill the memory.
constexpr std::size_t kMaxKeptErrors = 50;

struct DebugLog {
  std::mutex mutex;
  spdlog::logger logger{"morvane"};
  std::vector<std::string> uncaughtErrors;
  std::function<void(const std::string&)> errorListener;
};

DebugLog& TheLog() {
  static DebugLog log;
  return log;
}

}  // namespace

void SetLogFile(const std::filesystem::path& file) {
  DebugLog& log = TheLog();
  const std::scoped_lock lock(log.mutex);
  auto& sinks = log.logger.sinks();
  sinks.clear();
  if (std::getenv("MORVANE_LOG"))
    sinks.push_back(std::make_shared<spdlog::sinks::stderr_sink_st>());
  if (file.empty()) return;
  try {
    // At the size cap the file is rotated and one older file is kept, so the two hold about 2 MiB.
    sinks.push_back(std::make_shared<spdlog::sinks::rotating_file_sink_st>(file, kMaxLogBytes, 1));
  } catch (const spdlog::spdlog_ex&) {
    // The game is playable without a log.
  }
  log.logger.set_pattern("%H:%M:%S.%e %v");
  // Lines are logged at info level, so each one is flushed as it is written.
  log.logger.flush_on(spdlog::level::info);
}

void LogLine(std::string_view line) {
  DebugLog& log = TheLog();
  const std::scoped_lock lock(log.mutex);
  log.logger.info(line);
}

void ReportUncaughtError(std::string description) {
  // Log takes the mutex itself, and it is not recursive, so this must come before the lock below.
  Log("Uncaught error in {}", description);
  DebugLog& log = TheLog();
  // Called unlocked, so a listener may itself log or take the errors.
  if (log.errorListener) log.errorListener(description);
  const std::scoped_lock lock(log.mutex);
  // Further errors are still logged and told to the listener, just not kept.
  if (log.uncaughtErrors.size() < kMaxKeptErrors) {
    log.uncaughtErrors.push_back(std::move(description));
  }
}

void SetUncaughtErrorListener(std::function<void(const std::string&)> listener) {
  TheLog().errorListener = std::move(listener);
}

std::vector<std::string> TakeUncaughtErrors() {
  DebugLog& log = TheLog();
  const std::scoped_lock lock(log.mutex);
  return std::exchange(log.uncaughtErrors, {});
}

}  // namespace morvane
