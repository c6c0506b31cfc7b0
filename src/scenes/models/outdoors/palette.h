/*
 * Names the finishes that outdoor models share, so that one edit here recolours each model that
 * uses the entry. The entries are compile-time constants: a model passes one to a builder as it
 * stands, or derives a variant, as the roofs do with `kTrim.With(...)`, which leaves the shared
 * value alone. Fields that an entry omits keep the defaults of `Surface`.
 */
#pragma once

#include "scenes/models/surface.h"

/// The surfaces that recur all over the city.
namespace morvane::palette {

// Trim only receives occlusion, so a part that should also cast it must ask for
// `CastsAndReceives`, as the boards under the roofs do.
inline constexpr Surface kTrim{.color = Rgb(0xF7F1E3), .occlusion = Occlusion::Receives};
inline constexpr Surface kIron{.color = Rgb(0x27403F), .occlusion = Occlusion::None};
inline constexpr Surface kStone{.color = Rgb(0xD8D2C6)};
inline constexpr Surface kPlinth{.color = Rgb(0xA89888), .detail = Detail::Brick};
inline constexpr Surface kBrick{.color = Rgb(0xB0644A), .detail = Detail::Brick};
inline constexpr Surface kTimber{.color = Rgb(0xB58A5C)};
inline constexpr Surface kBark{.color = Rgb(0x7A5A44), .detail = Detail::Stucco};
inline constexpr Surface kTerracotta{.color = Rgb(0xC8704A)};
inline constexpr Surface kSlates{.color = Rgb(0x56607C), .detail = Detail::RoofTiles};
inline constexpr Surface kRoofFelt{.color = Rgb(0x8C8A8E), .detail = Detail::Asphalt};
inline constexpr Surface kLampGlass{
    .color = Rgb(0xFFD888), .glow = 0.8f, .occlusion = Occlusion::None};
inline constexpr Surface kWater{.color = Rgb(0x58AED0), .detail = Detail::Pane, .glow = 0.15f};

inline constexpr Surface kLawn{.color = Rgb(0x72A03C), .detail = Detail::Grass};
inline constexpr Surface kPaving{.color = Rgb(0xC4BAAA), .detail = Detail::Paving};
inline constexpr Surface kGardenPath{.color = Rgb(0xDCC4A0), .detail = Detail::Paving};
inline constexpr Surface kAsphalt{.color = Rgb(0x666A72), .detail = Detail::Asphalt};
inline constexpr Surface kRoadPaint{.color = Rgb(0xEEEAE0), .detail = Detail::Asphalt};

inline constexpr Color kPinkFlowers = Rgb(0xFF7A9A);
inline constexpr Color kWhiteFlowers = Rgb(0xFFF4E0);
inline constexpr Color kYellowFlowers = Rgb(0xFFD23A);

}  // namespace morvane::palette
