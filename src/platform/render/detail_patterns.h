#pragma once

#include <cstdint>
#include <vector>

namespace morvane {

inline constexpr int kDetailResolution = 256;

/// One grey square for each Detail, one after another. Mid grey leaves a colour as it is.
std::vector<uint8_t> PaintDetailPatterns();

}  // namespace morvane
