#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

/// Something the game cannot run without: an asset, a data file, the data folder, a GL context.
/// The engine never swallows it; the program ends with its text as the one line it prints.
class FatalError : public std::runtime_error {
 public:
  template <class... Args>
  explicit FatalError(fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// From now on the debug log goes to this size-capped file; an empty path closes it. With
/// MORVANE_LOG set in the environment it also goes to standard error.
void SetLogFile(const std::filesystem::path& file);

/// Writes one line of the debug log. Any thread may call it.
void LogLine(std::string_view line);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
  LogLine(fmt::format(format, std::forward<Args>(args)...));
}

/// Records an error that the rules let escape. Play goes on, but any such error fails a test.
void ReportUncaughtError(std::string description);
/// The one listener is told of each such error; an empty one clears it. Main thread only.
void SetUncaughtErrorListener(std::function<void(const std::string&)> listener);
/// The errors recorded since the last call.
std::vector<std::string> TakeUncaughtErrors();

}  // namespace morvane
