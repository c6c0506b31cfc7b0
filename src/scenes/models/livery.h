#pragma once

#include "platform/render/texture.h"

namespace morvane {

class DataNode;

/// A car's paintwork is textured from the side: a livery covers this many metres of its length,
/// about its middle, and of its height from the ground.
inline constexpr Vec2 kLiverySize{5, 2.1f};

inline Vec2 LiveryPoint(Vec3 onCar) {
  return {0.5f + onCar.z / kLiverySize.x, 1 - onCar.y / kLiverySize.y};
}

/// Paints a look of data/garage.json for a car whose windows begin at the height `belt`.
TexturePtr PaintLivery(const DataNode& look, float belt);

}  // namespace morvane
