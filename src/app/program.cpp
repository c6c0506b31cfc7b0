/*
 * Holds the outer frame of a program, which turns exceptions into an exit code, and the strict
 * reader of its screen size.
 */
#include "app/program.h"

#include <sstream>

#include "platform/log.h"
#include "platform/render/window.h"

namespace morvane {

int RunProgram(std::string_view name, const std::function<int()>& main, bool tellsInAWindow) {
  try {
    return main();
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", name, error.what());
    if (tellsInAWindow) ShowErrorMessage("Morvane cannot start", error.what());
    return 1;
  }
}

Size2 ParseScreenSize(std::string_view text) {
  constexpr Size2 kSmallest{320, 240};
  constexpr Size2 kLargest{7680, 4320};
  std::istringstream in{std::string(text)};
  Size2 size;
  char separator = 0;
  in >> size.x >> separator >> size.y;
  // A character left over means no end of input, so "1280x720p" fails. So does a size that
  // clamping would change: 100x720 would become 320x720.
  if (in.fail() || !in.eof() || separator != 'x' || glm::clamp(size, kSmallest, kLargest) != size) {
    throw FatalError("--size takes WIDTHxHEIGHT, from {}x{} to {}x{}, not '{}'", kSmallest.x,
                     kSmallest.y, kLargest.x, kLargest.y, text);
  }
  return size;
}

}  // namespace morvane
