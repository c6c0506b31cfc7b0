/*
 * Paints one square grey layer for each Detail into a single array, in the order of the enum.
 * PaintDetailPatterns fills a layer with the Brightness at each texel's centre; foliage and leaf
 * cards then get leaves painted over that base. The layers are painted in parallel, which works
 * because each job writes only to its own span and seeds its own noise. Adding a pattern takes a
 * case in Brightness, or its layer stays neutral.
 */
#include "platform/render/detail_patterns.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/render/mesh.h"
#include "platform/render/noise.h"
#include "platform/scene/jobs.h"

// Each pattern gives the brightness at a uv: 1 changes nothing.

namespace morvane {
namespace {

constexpr int kLayerSize = kDetailResolution * kDetailResolution;

/// From -0.5 to 0.5, with `frequency` blotches across the pattern.
float Mottle(Vec2 uv, int frequency) {
  return SmoothNoise(uv * static_cast<float>(frequency), frequency) - 0.5f;
}

/// One brick, tile or slab of a grid whose odd rows are shifted by `stagger`.
struct Cell {
  Cell(Vec2 uv, glm::ivec2 count, float stagger) {
    const int row = static_cast<int>(uv.y * count.y);
    // An even number of rows keeps the shift alternating across the upper and lower edge too.
    const float along = uv.x * count.x + (row % 2) * stagger;
    inside = glm::fract(Vec2(along, uv.y * count.y));
    // The wrap gives both halves of a brick cut by the edge one shade: with 5 bricks and a shift
    // of 0.5, a uv.x of 0.95 lands in column 5, which is column 0 again.
    shade = HashNoise(static_cast<int>(along) % count.x, row);
  }

  Vec2 inside;
  float shade;
};

float Siding(Vec2 uv) {
  const Cell board(uv, {1, 8}, 0);
  const bool isUnderLip = board.inside.y > 0.86f;
  // Each board darkens from 1.03 to about 0.99 before the dark strip under the next one.
  return (isUnderLip ? 0.8f : 1.03f - 0.05f * board.inside.y) + 0.03f * (board.shade - 0.5f);
}

float Brick(Vec2 uv) {
  const Cell brick(uv, {5, 12}, 0.5f);
  // The shares differ because bricks are wider than high: 0.13 of a twelfth and 0.05 of a fifth
  // both make a joint of about 0.01 of the pattern.
  const bool isMortar = brick.inside.y < 0.13f || brick.inside.x < 0.05f;
  return isMortar ? 1.16f : 0.9f + 0.16f * brick.shade + 0.04f * Mottle(uv, 32);
}

float RoofTiles(Vec2 uv) {
  const Cell tile(uv, {8, 6}, 0.5f);
  const float offCentre = std::abs(tile.inside.x - 0.5f) * 2;
  // The gap starts at 0.97 in the middle of a tile but at 0.77 at its sides, and the cube bends
  // this into a rounded end.
  const bool isGap = tile.inside.y > 0.97f - 0.2f * offCentre * offCentre * offCentre;
  return isGap ? 0.7f : (0.82f + 0.24f * tile.inside.y) * (0.94f + 0.12f * tile.shade);
}

float Paving(Vec2 uv) {
  const Cell slab(uv, {4, 4}, 0);
  // Only two sides of a slab have a joint; its neighbours bring the other two.
  const bool isJoint = std::min(slab.inside.x, slab.inside.y) < 0.025f;
  return isJoint ? 0.8f : 0.96f + 0.08f * slab.shade + 0.03f * (Mottle(uv, 32) + Mottle(uv, 8));
}

float Asphalt(Vec2 uv) {
  return 1 + 0.05f * Mottle(uv, 4) + 0.035f * Mottle(uv, 16) + 0.05f * Mottle(uv, 64) +
         0.12f * Mottle(uv, kDetailResolution);
}

float Grass(Vec2 uv) {
  return 1 + 0.1f * Mottle(uv, 8) + 0.12f * Mottle(uv, 32) + 0.18f * Mottle(uv, 128);
}

float Pane(Vec2 uv) {
  // Whole-number factors let the slanted streaks run on across the pattern's edges.
  const float across = glm::fract(uv.x * 2 - uv.y);
  const bool isStreak = across < 0.2f || (across > 0.27f && across < 0.33f);
  return isStreak ? 1.16f : 0.97f;
}

float Planks(Vec2 uv) {
  constexpr int kBoards = 8;
  const int board = static_cast<int>(uv.x * kBoards);
  const float shade = HashNoise(board, 3);
  // Each board starts at an offset of its own, so that the end seams do not line up.
  const float along = glm::fract(uv.y + HashNoise(board, 7));
  const bool isSeam = glm::fract(uv.x * kBoards) < 0.035f || along < 0.004f;
  // Bends the grain lines by up to 5 radians, so that they do not run dead straight along the
  // board.
  const float wander = SmoothNoise({uv.x * 8, uv.y * 4}, 4) * 5;
  const float grain = 0.022f * std::sin(uv.x * 230 + shade * 9 + wander);
  return (0.92f + 0.15f * shade + grain) * (isSeam ? 0.72f : 1);
}

float WallTiles(Vec2 uv) {
  const Cell tile(uv, {8, 8}, 0);
  const bool isGrout = std::min(tile.inside.x, tile.inside.y) < 0.04f;
  return isGrout ? 0.84f : 0.98f + 0.04f * tile.shade;
}

float Brightness(Detail detail, Vec2 uv) {
  switch (detail) {
    case Detail::Siding:
      return Siding(uv);
    case Detail::Brick:
      return Brick(uv);
    case Detail::RoofTiles:
      return RoofTiles(uv);
    case Detail::Paving:
      return Paving(uv);
    case Detail::Asphalt:
      return Asphalt(uv);
    case Detail::Grass:
      return Grass(uv);
    case Detail::Foliage:
      // This and the next are only the ground that the leaves are painted on.
      return 0.8f;  // The shade between the leaves.
    case Detail::LeafCard:
      return 0;  // Cut out.
    case Detail::Pane:
      return Pane(uv);
    case Detail::Stucco:
      return 1 + 0.035f * (Mottle(uv, 8) + Mottle(uv, 64));
    case Detail::Planks:
      return Planks(uv);
    case Detail::WallTiles:
      return WallTiles(uv);
    case Detail::Carpet:
      return 1 + 0.03f * Mottle(uv, 16) + 0.1f * Mottle(uv, 128);
    default:
      return 1;
  }
}

uint8_t ToGrey(float brightness) {
  // A brightness of 1 is stored as 128, and everything from 2 upwards is cut off at 255.
  return static_cast<uint8_t>(std::clamp(brightness * 127.5f + 0.5f, 0.0f, 255.0f));
}

struct Leaf {
  Vec2 centre;
  float angle;
  int halfLength;
  float brightness;
};

void PaintLeaf(std::span<uint8_t> layer, const Leaf& leaf) {
  // Divided by the half length, so that `along` runs from -1 at the stem to 1 at the tip, whatever
  // the leaf's size.
  const Vec2 toTip =
      Vec2(std::cos(leaf.angle), std::sin(leaf.angle)) / static_cast<float>(leaf.halfLength);
  for (int y = -leaf.halfLength; y <= leaf.halfLength; ++y) {
    for (int x = -leaf.halfLength; x <= leaf.halfLength; ++x) {
      const float along = x * toTip.x + y * toTip.y;
      const float across = y * toTip.x - x * toTip.y;
      // An oval that narrows towards the tip: 0.67 halfway to the stem but 0.47 halfway to the
      // tip. Beyond either end it is 0, which skips the texel.
      const float halfWidth =
          0.66f * std::sqrt(std::max(0.0f, 1 - along * along)) * (1 - 0.35f * along);
      if (std::abs(across) >= halfWidth) continue;
      // The mask carries a leaf over the edge to the opposite side, negative positions included.
      // It needs the resolution to be a power of two.
      const glm::ivec2 texel =
          (glm::ivec2(leaf.centre) + glm::ivec2(x, y)) & (kDetailResolution - 1);
      // Overwrites what is there, so later leaves lie on top. The sign of `across` sets the two
      // halves apart by 0.05, which shows as a midrib.
      layer[texel.y * kDetailResolution + texel.x] =
          ToGrey(leaf.brightness + 0.05f * along + std::copysign(0.025f, across));
    }
  }
}

void PaintFoliage(std::span<uint8_t> layer) {
  constexpr int kLeafTotal = 700;
  // The constant seed paints the same leaves on every run.
  NoiseSequence noise(1);
  for (int index = 0; index < kLeafTotal; ++index) {
    PaintLeaf(layer,
              {.centre = {noise.Between(0, kDetailResolution), noise.Between(0, kDetailResolution)},
               .angle = noise.Between(0, 6.3f),
               .halfLength = 13,
               .brightness = noise.Between(0.85f, 1.15f)});
  }
}

/// Leaves in a spiral, from the rim inwards.
void PaintLeafCard(std::span<uint8_t> layer) {
  constexpr int kLeafTotal = 17;
  constexpr float kGoldenAngle = 2.4f;
  NoiseSequence noise(2);
  for (int index = 0; index < kLeafTotal; ++index) {
    // The root spreads the leaves evenly over the disc, from a radius of 96 for the first to about
    // 23 for the last, which ends up on top.
    const float radius = 96 * std::sqrt(1 - static_cast<float>(index) / kLeafTotal);
    const float angle = index * kGoldenAngle;
    PaintLeaf(layer,
              {.centre = kDetailResolution / 2.0f + radius * Vec2(std::cos(angle), std::sin(angle)),
               .angle = angle + noise.Between(-0.9f, 0.9f),
               .halfLength = 30,
               .brightness = noise.Between(0.94f, 1.08f)});
  }
}

}  // namespace

std::vector<uint8_t> PaintDetailPatterns() {
  std::vector<uint8_t> texels(static_cast<int>(Detail::Count) * kLayerSize);
  ParallelFor(static_cast<size_t>(Detail::Count), [&](size_t index) {
    const auto detail = static_cast<Detail>(index);
    const auto layer = std::span(texels).subspan(index * kLayerSize, kLayerSize);
    for (int texel = 0; texel < kLayerSize; ++texel) {
      // Taken at the texel's centre, uv stays above 0 and below 1, so the rows and boards computed
      // from it stay below their counts.
      const Vec2 centre = Vec2(texel % kDetailResolution, texel / kDetailResolution) + 0.5f;
      layer[texel] = ToGrey(Brightness(detail, centre / static_cast<float>(kDetailResolution)));
    }
    // Must follow the loop above, which would otherwise wipe out the leaves.
    if (detail == Detail::Foliage) PaintFoliage(layer);
    if (detail == Detail::LeafCard) PaintLeafCard(layer);
  });
  return texels;
}

}  // namespace morvane
