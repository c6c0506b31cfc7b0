#pragma once

#include <optional>

#include "scenes/models/outdoors/scenery_builder.h"

namespace morvane {

/// The colour of a crown in its shade and at its top.
struct Foliage {
  Color low;
  Color high;
};

inline constexpr Foliage kSummerLeaves{Rgb(0x2F7040), Rgb(0x8CBA44)};
inline constexpr Foliage kSpringLeaves{Rgb(0x3F823C), Rgb(0xAAC448)};
inline constexpr Foliage kAutumnLeaves{Rgb(0xC4582A), Rgb(0xF7B63E)};
inline constexpr Foliage kBlossom{Rgb(0xCF6A94), Rgb(0xFFC4D2)};

/// About 7 m tall at scale 1, with a solid trunk. Each `shape` is another arrangement of the crown.
void AddTree(SceneryBuilder& scenery, Vec3 foot, const Foliage& foliage, float scale = 1,
             int shape = 0);
/// About 9 m tall at scale 1, and far cheaper to draw.
void AddConifer(SceneryBuilder& scenery, Vec3 foot, float scale = 1);
void AddBush(ShapeBuilder& shapes, Vec3 foot, float radius, std::optional<Color> flowers = {});
/// A tuft of leaves with a few blooms, for boxes and beds.
void AddFloweringSprig(ShapeBuilder& shapes, Vec3 centre, Color flowers);
/// A solid, clipped hedge between two (x, z) points.
void AddHedge(SceneryBuilder& scenery, Vec2 from, Vec2 to, float height = 1);
/// A flowering bush in a clay pot.
void AddPlanter(SceneryBuilder& scenery, Vec3 foot, Color flowers);
/// A raised, kerbed bed of flowering bushes between two (x, z) corners.
void AddFlowerBed(SceneryBuilder& scenery, Vec2 from, Vec2 to);

}  // namespace morvane
