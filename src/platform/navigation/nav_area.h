#pragma once

#include <cstdint>

namespace morvane {

/// A set of kinds of ground: bit n stands for area n, from 0 to 7.
using AreaMask = std::uint16_t;

inline constexpr int kWalkableArea = 0;
inline constexpr int kRoadArea = 5;
inline constexpr int kAreaCount = 8;
inline constexpr AreaMask kAllAreas = 0xFF;

constexpr AreaMask MaskOf(int area) {
  return static_cast<AreaMask>(1 << area);
}

/// Each size of agent has a mesh of its own.
enum class AgentSize { Person, Car };

}  // namespace morvane
