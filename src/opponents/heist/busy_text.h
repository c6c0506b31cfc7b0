#pragma once

#include <string>

namespace morvane {

/// How long a device's display shows each BusyText.
inline constexpr float kBusyStepSeconds = 0.5f;

/// The word, with one, two and three dots in turn.
inline std::string BusyText(std::string word, int step) {
  return word.append(1 + step % 3, '.');
}

}  // namespace morvane
