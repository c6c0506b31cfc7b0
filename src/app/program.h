#pragma once

// What the game's main shares with those of its tools.

#include <functional>
#include <string_view>

#include "platform/math.h"

namespace morvane {

/// Returns `main`'s exit code. If it throws, prints one line to standard error, and with
/// `tellsInAWindow` shows it in a window too, and returns 1.
int RunProgram(std::string_view name, const std::function<int()>& main,
               bool tellsInAWindow = false);

/// Reads "1280x720". Throws FatalError for anything else.
Size2 ParseScreenSize(std::string_view text);

}  // namespace morvane
