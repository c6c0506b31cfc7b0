/*
 * Hashes whole coordinates into repeatable fractions, and blends the four hashes around a point
 * into noise that varies smoothly and wraps.
 */
#include "platform/render/noise.h"

#include <cstdint>

namespace morvane {

float HashNoise(int x, int y) {
  // Unsigned, so that overflow wraps instead of being undefined.
  uint32_t hash = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
  hash = (hash ^ (hash >> 13)) * 1274126177u;
  return ((hash ^ (hash >> 16)) & 0xFFFF) / 65535.0f;
}

float SmoothNoise(Vec2 point, int period) {
  const glm::ivec2 cell(glm::floor(point));
  const Vec2 blend = glm::smoothstep(0.0f, 1.0f, glm::fract(point));
  const auto corner = [&](int right, int up) {
    // The mask wraps negative cells too: for period 16, -1 becomes 15.
    return HashNoise((cell.x + right) & (period - 1), (cell.y + up) & (period - 1));
  };
  return glm::mix(glm::mix(corner(0, 0), corner(1, 0), blend.x),
                  glm::mix(corner(0, 1), corner(1, 1), blend.x), blend.y);
}

}  // namespace morvane
