/*
 * Grows trees, conifers, bushes, hedges and flowers from leaf cards laid over simple solid cores.
 * A Clump turns a direction into a shaded corner; AddClumpCore makes a closed body from such
 * corners and AddClumpLeaves scatters sprays around it, and trees and bushes are built from these
 * two. Variation comes from ChanceAt, which is asked with a position and sometimes a question
 * number, so two draws that should differ need a different position or question. Farther levels
 * use fewer and larger cards, and drop small bushes altogether.
 */
#include "scenes/models/outdoors/greenery.h"

#include <algorithm>

#include "scenes/models/outdoors/fences.h"
#include "scenes/models/outdoors/palette.h"

namespace morvane {
namespace {

/// In radians. Things turned by this from one to the next never line up.
constexpr float kGoldenAngle = 2.4f;
constexpr Foliage kShrubLeaves{Rgb(0x2A6638), Rgb(0x82B244)};
constexpr Foliage kHedgeLeaves{Rgb(0x3A7436), Rgb(0x6CA03E)};
constexpr Foliage kNeedles{Rgb(0x24583E), Rgb(0x5C9650)};

/// The `index`th of `count` directions spread evenly over a ball, from its top down.
Vec3 SpreadDirection(int index, int count, float phase) {
  // Equal steps in height cut a ball into bands of equal area, which keeps the directions even.
  // The half step avoids the poles: a count of 4 gives 0.75, 0.25, -0.25 and -0.75. `spread` then
  // makes the length 1.
  const float height = 1 - 2 * (index + 0.5f) / count;
  const float angle = index * kGoldenAngle + phase;
  const float spread = std::sqrt(1 - height * height);
  return {spread * std::sin(angle), height, spread * std::cos(angle)};
}

void AddSpray(ShapeBuilder& shapes, Corner centre, float radius) {
  // Turns a chance between 0 and 1 into a factor between 1 - spread and 1 + spread. Shade, size
  // and turn each ask their own question, otherwise the larger sprays would also be the lighter
  // ones. With a spread of 1 the turn covers 0 to 360 degrees.
  const auto varied = [&](int question, float spread) {
    return 1 + spread * (2 * ChanceAt(shapes, centre.position, question) - 1);
  };
  centre.surface = centre.surface.Shaded(varied(0, 0.06f));
  shapes.AddLeafCard(centre, radius * varied(1, 0.15f), 180 * varied(2, 1));
}

void AddBloom(ShapeBuilder& shapes, Vec3 centre, Vec3 facing, Color color) {
  const auto turned = shapes.Transformed(ComposeMatrix(centre, LookRotation(facing)));
  shapes.AddDisc({}, Vec2(0.06f), {.color = color, .glow = 0.12f, .occlusion = Occlusion::None}, 5);
}

/// One ball of leaves in a crown. Its colours and normals follow the crown as much as itself, so
/// that the crown is lit as one mass.
struct Clump {
  Vec3 centre;
  float radius = 1;
  Vec3 crownCentre;
  float crownRadius = 1;
  Foliage foliage;

  // `direction` must have length 1. A point high in the crown and on the upper side of its clump
  // is the brightest; for a clump that is itself the crown, the sum at the top is 0.45 + 0.4 + 0.3
  // = 1.15 and at the bottom -0.25, so the clamp is needed to stay between the two leaf colours.
  Corner Towards(Vec3 direction, float shareOfRadius) const {
    const Vec3 point = centre + direction * radius * shareOfRadius;
    const Vec3 inCrown = (point - crownCentre) / crownRadius;
    const float brightness = 0.45f + 0.4f * inCrown.y + 0.3f * direction.y * shareOfRadius;
    return {.position = point,
            .normal = glm::normalize(direction * 0.75f + inCrown * 0.7f + kUp * 0.15f),
            .surface = {.color =
                            glm::mix(foliage.low, foliage.high, std::clamp(brightness, 0.0f, 1.0f)),
                        .detail = Detail::Foliage,
                        .occlusion = Occlusion::Casts},
            .openness = 0.85f + 0.15f * direction.y};
  }
};

// Builds a ball of triangles at 0.86 of the radius, darker and less open than the leaves, so that
// gaps between the sprays show shade and not sky.
void AddClumpCore(ShapeBuilder& shapes, const Clump& clump, int sides, int bands) {
  const auto corner = [&](int band, int side) {
    const float fromTop = kPi * band / bands;
    // Each band is turned half a side against the one above, which staggers the triangles. The
    // modulo makes the last corner of a ring equal to its first, so that the ring closes without a
    // crack.
    const float around = 2 * kPi * (side % sides + 0.5f * band) / sides;
    // The sine of a rounded pi is not exactly 0, so the lowest band is set to a single point by
    // hand.
    const float spread = band == bands ? 0 : std::sin(fromTop);
    Corner result = clump.Towards(
        {spread * std::sin(around), std::cos(fromTop), spread * std::cos(around)}, 0.86f);
    result.surface = result.surface.Shaded(0.86f);
    result.openness -= 0.1f;
    return result;
  };
  for (int band = 0; band < bands; ++band) {
    for (int side = 0; side < sides; ++side) {
      shapes.AddTriangle(corner(band, side), corner(band, side + 1), corner(band + 1, side));
      shapes.AddTriangle(corner(band, side + 1), corner(band + 1, side + 1),
                         corner(band + 1, side));
    }
  }
}

void AddClumpLeaves(ShapeBuilder& shapes, const Clump& clump, int count, float sprayRadius) {
  for (int index = 0; index < count; ++index) {
    const Vec3 direction = SpreadDirection(index, count, clump.centre.x);
    const Corner spray =
        clump.Towards(direction, 0.82f + 0.18f * ChanceAt(shapes, clump.centre, index));
    // Leaves deep in the crown would be hidden by other clumps, so they are skipped: within 1.375
    // of the centre for a crown of radius 2.5. In a bush the clump is the crown and its leaves
    // start at 0.82 of the radius, so none are dropped.
    const bool isBuried =
        glm::distance(spray.position, clump.crownCentre) < clump.crownRadius * 0.55f;
    if (!isBuried) AddSpray(shapes, spray, sprayRadius);
  }
}

void AddTrunkSolid(SceneryBuilder& scenery, float crownRadius) {
  scenery.AddSolid({-0.17f, 0, -0.17f}, {0.17f, 3, 0.17f});
  scenery.AddMapMark(MapMark::Kind::Tree, Vec2(-crownRadius), Vec2(crownRadius));
}

/// One skirt of a conifer, with a hem that goes in and out.
void AddConiferTier(ShapeBuilder& shapes, float bottom, float top, float radius, float lightness) {
  // The near and middle counts must be even. `tuck` alternates with the side's number, and the
  // closing corner, numbered `sides`, has to get the same tuck as corner 0 or the skirt would
  // gape. The far level uses one tuck throughout.
  const int sides = shapes.ByLod(14, 10, 6);
  const auto needles = [&](float brightness) {
    return Surface{.color = glm::mix(kNeedles.low, kNeedles.high, brightness),
                   .detail = Detail::Foliage,
                   .occlusion = Occlusion::Casts};
  };
  const auto hem = [&](int side) {
    // Adding `bottom` turns each tier differently, so that the folds of the hem do not line up
    // down the tree.
    const float angle = 2 * kPi * (side % sides) / sides + bottom;
    const Vec3 outwards(std::sin(angle), 0, std::cos(angle));
    const float tuck = shapes.IsFar() ? 0.3f : side % 2;
    return Corner{outwards * radius * (1 - 0.22f * tuck) + kUp * (bottom + 0.25f * tuck),
                  glm::normalize(outwards + kUp * 0.5f), needles(lightness * (1 - 0.4f * tuck))};
  };
  // The tip is darkened because, below the top tier, it lies inside the tier above: the lowest
  // tier of AddConifer ends at 4.8 and the next begins at 3.22.
  const Corner tip{kUp * top, kUp, needles(lightness * 0.55f)};
  for (int side = 0; side < sides; ++side) {
    shapes.AddTriangle(tip, hem(side), hem(side + 1));
    if (shapes.IsFar()) continue;
    shapes.AddPolygon({kUp * (bottom + 0.5f), hem(side).position, hem(side + 1).position}, -kUp,
                      needles(0).Shaded(0.8f));
    if (!shapes.IsNear()) continue;
    Corner spray = hem(side);
    spray.position = glm::mix(spray.position, tip.position, side % 2 ? 0.3f : 0.08f);
    AddSpray(shapes, spray, 0.3f + radius * 0.06f);
  }
}

}  // namespace

void AddTree(SceneryBuilder& scenery, Vec3 foot, const Foliage& foliage, float scale, int shape) {
  constexpr Vec3 kCrownCentre{0, 4.5f, 0};
  constexpr float kCrownRadius = 2.5f;
  constexpr int kClumpCount = 8;
  constexpr int kBoughCount = 3;
  const auto atFoot = scenery.At(foot);
  // Scaling comes after the move to the foot, so the tree grows about its foot and `foot` itself
  // is not scaled. The trunk's solid and the map mark follow in the same frame.
  const auto scaled = scenery.Scaled(Vec3(scale));
  AddTrunkSolid(scenery, kCrownRadius);
  // Most of the crown, from the lowest leaves up: a chase camera inside it sees only leaves.
  scenery.AddCameraScreen({-2.1f, 2.5f, -2.1f}, {2.1f, 6.4f, 2.1f});

  // The trunk starts 0.4 below the ground so that no gap shows on uneven terrain. When near, its
  // foot flares and two more steps are inserted after the first, which keeps the tube's points in
  // rising order.
  std::vector<TubeStep> trunk{{{0, -0.4f, 0}, 0.24f}, {{0, 4, 0}, 0.09f}};
  if (scenery.IsNear()) {
    trunk.front().radius = 0.4f;
    trunk.insert(trunk.begin() + 1, {{{0, 0.35f, 0}, 0.19f}, {{0.06f, 1.8f, 0}, 0.15f}});
  }
  scenery.AddTube(trunk, palette::kBark, scenery.ByLod(7, 4, 3));

  // The clumps wind upwards and inwards: the first sits 1.55 from the axis at a height of 3.75,
  // the last 0.27 from it at 5.85. `shape` is added to the angle in radians and so gives trees a
  // different arrangement.
  for (int index = 0; index < kClumpCount; ++index) {
    const float climb = static_cast<float>(index) / (kClumpCount - 1);
    const float angle = index * kGoldenAngle + shape;
    const float spread = 1.55f * std::sqrt(1 - 0.97f * climb * climb);
    const Vec3 centre(spread * std::sin(angle), 3.75f + 2.1f * climb * climb,
                      spread * std::cos(angle));
    const Clump clump{.centre = centre,
                      .radius = 1 + 0.25f * ChanceAt(scenery, centre),
                      .crownCentre = kCrownCentre,
                      .crownRadius = kCrownRadius,
                      .foliage = foliage};
    if (index < kBoughCount && scenery.IsNear()) {
      scenery.AddTube({{{0, 2 + index * 0.25f, 0}, 0.1f},
                       {{centre.x * 0.55f, 2.9f, centre.z * 0.55f}, 0.075f},
                       {centre, 0.04f}},
                      palette::kBark, 4);
    }
    if (!scenery.IsFar()) AddClumpCore(scenery, clump, scenery.IsNear() ? 6 : 4, 3);
    // Fewer cards are made up for by larger ones. Count times radius squared falls only from 6.0
    // to 5.4 and 4.3, so the crown stays nearly as full.
    AddClumpLeaves(scenery, clump, scenery.ByLod(34, 14, 6), scenery.ByLod(0.42f, 0.62f, 0.85f));
  }
  // From afar one core for the whole crown replaces the eight of the clumps.
  if (scenery.IsFar()) {
    AddClumpCore(scenery, {kCrownCentre, kCrownRadius, kCrownCentre, kCrownRadius, foliage}, 6, 3);
  }
}

void AddConifer(SceneryBuilder& scenery, Vec3 foot, float scale) {
  constexpr int kTierCount = 5;
  constexpr float kWidestRadius = 2.5f;
  const auto atFoot = scenery.At(foot);
  const auto scaled = scenery.Scaled(Vec3(scale));
  AddTrunkSolid(scenery, kWidestRadius * 0.8f);
  scenery.AddTube({{{0, -0.5f, 0}, 0.28f}, {{0, 2.8f, 0}, 0.15f}}, palette::kBark,
                  scenery.ByLod(6, 4, 3));
  for (int tier = 0; tier < kTierCount; ++tier) {
    // Dividing by the full count means that `climb` ends at 0.8. The tiers go from a radius of 2.5
    // at 1.9 high to one of 0.86 at 7.18, and their lightness from 0.6 to 1, the end of the
    // needles' colour range.
    const float climb = static_cast<float>(tier) / kTierCount;
    const float bottom = 1.9f + 6.6f * climb;
    AddConiferTier(scenery, bottom, bottom + 2.9f - climb, kWidestRadius * (1 - 0.82f * climb),
                   0.6f + 0.5f * climb);
  }
}

void AddBush(ShapeBuilder& shapes, Vec3 foot, float radius, std::optional<Color> flowers) {
  if (shapes.IsFar() && radius < 0.8f) return;
  // The centre is only 0.6 of the radius above the foot, so the ball sinks into the ground and
  // needs no stem.
  const Vec3 centre = foot + kUp * radius * 0.6f;
  const Clump clump{centre, radius, centre, radius, kShrubLeaves};
  AddClumpCore(shapes, clump, shapes.ByLod(6, 5, 4), 3);
  if (shapes.IsFar()) return;
  if (!shapes.IsNear()) return AddClumpLeaves(shapes, clump, 9, radius * 0.48f);
  AddClumpLeaves(shapes, clump, static_cast<int>(18 + 30 * radius * radius), 0.1f + radius * 0.18f);
  if (!flowers) return;
  constexpr int kBloomCount = 13;
  for (int index = 0; index < kBloomCount; ++index) {
    // Asks for 19 directions but uses the first 13, which run from the top to a little below the
    // middle (height -0.32). The underside therefore stays free of blooms.
    const Vec3 direction = SpreadDirection(index, kBloomCount * 3 / 2, foot.z);
    AddBloom(shapes, centre + direction * (radius + 0.1f), direction - kUp * direction.y * 0.6f,
             *flowers);
  }
}

void AddFloweringSprig(ShapeBuilder& shapes, Vec3 centre, Color flowers) {
  AddSpray(shapes, {centre, {0, 0.6f, 0.8f}, {.color = Rgb(0x5C9C3C)}}, 0.16f);
  const float lift = 0.18f * ChanceAt(shapes, centre) - 0.05f;
  AddBloom(shapes, centre + Vec3(0, lift, 0.14f), kForward, flowers);
}

void AddHedge(SceneryBuilder& scenery, Vec2 from, Vec2 to, float height) {
  // Across the hedge: (z, share of the height).
  constexpr std::array<Vec2, 6> kSection{
      {{-0.36f, 0}, {-0.42f, 0.75f}, {-0.26f, 1}, {0.26f, 1}, {0.42f, 0.75f}, {0.36f, 0}}};
  constexpr Surface kLeaves{.color = Rgb(0x4A8438), .detail = Detail::Foliage};
  const auto along = AlongLine(scenery, from, to);
  const float length = glm::distance(from, to);
  scenery.AddSolid({0, 0, -0.38f}, {length, height, 0.38f});

  // The length of a step depends on the level: a hedge of 12 gets 8 steps when near, 2 at the
  // middle level and 1 from afar. At least one is needed, as `steps` is a divisor below.
  const int steps = std::max(1, static_cast<int>(length / scenery.ByLod(1.5f, 5.0f, 50.0f)));
  Loft loft{.isClosed = false, .surfaceAt = [&](int, int) { return kLeaves; }};
  // One ring is added before the first and one after the last. Their points all fall together at
  // ground level, which closes the open ends of the loft. Every ring has the six points of
  // kSection, so that neighbours can be joined.
  for (int step = -1; step <= steps + 1; ++step) {
    const bool isEndCap = step < 0 || step > steps;
    const float x = length * std::clamp(step, 0, steps) / steps;
    std::vector<Vec3>& ring = loft.rings.emplace_back();
    for (const Vec2& point : kSection) {
      const float swell = 0.95f + 0.1f * ChanceAt(scenery, {x, point});
      ring.push_back(isEndCap ? Vec3(x, 0, 0) : Vec3(x, point.y * height * swell, point.x * swell));
    }
  }
  scenery.AddLoft(loft);
  if (!scenery.IsNear()) return;

  // A taller hedge has more surface, so its sprays stand closer: 0.03 apart at a height of 1.5.
  // The height must be above 0.
  for (const float x : BayMiddles(0, length, 0.045f / height)) {
    // The angle runs from a little below the horizontal on the +z side, over the top, to the same
    // on the other side. The clamp on z then flattens the arc against the hedge's sides, which are
    // 0.42 out at their widest.
    const float angle = glm::mix(-0.7f, kPi + 0.7f, ChanceAt(scenery, {x, 0, 0}));
    const Vec3 outwards(0, std::sin(angle), std::cos(angle));
    const Vec3 point(x, height * (0.55f + 0.44f * outwards.y),
                     std::clamp(outwards.z * 0.6f, -0.42f, 0.42f));
    const Color color = glm::mix(kHedgeLeaves.low, kHedgeLeaves.high, 0.4f + 0.5f * outwards.y);
    AddSpray(scenery, {.position = point, .normal = outwards, .surface = {color}, .openness = 0.9f},
             0.18f);
  }
}

void AddPlanter(SceneryBuilder& scenery, Vec3 foot, Color flowers) {
  const auto atFoot = scenery.At(foot);
  scenery.AddSolid({-0.35f, 0, -0.35f}, {0.35f, 1, 0.35f});
  // The profile goes out to the rim at 0.46 and back to the axis at 0.55 high, so the pot is
  // closed at the top, just above the foot of the bush.
  scenery.AddLathe({}, {{0.3f, 0}, {0.42f, 0.5f}, {0.46f, 0.56f}, {0, 0.55f}},
                   scenery.ByLod(8, 5, 3), {palette::kTerracotta});
  AddBush(scenery, kUp * 0.5f, 0.42f, flowers);
}

void AddFlowerBed(SceneryBuilder& scenery, Vec2 from, Vec2 to) {
  constexpr std::array kFlowers{palette::kPinkFlowers, palette::kYellowFlowers,
                                palette::kWhiteFlowers};
  constexpr float kKerbWidth = 0.2f;
  constexpr float kHeight = 0.16f;
  // Taking the smaller and larger values lets the soil lie inside the kerb whichever corner comes
  // first. Both sides must be longer than 0.4, or the two kerbs would leave nothing between them.
  const Vec2 low = glm::min(from, to) + kKerbWidth;
  const Vec2 high = glm::max(from, to) - kKerbWidth;
  scenery.AddSolidBox({from.x, 0, from.y}, {to.x, kHeight, to.y}, palette::kStone);
  // Raised by 0.015 because the top of the stone box lies at kHeight, and two surfaces in one
  // plane would flicker.
  scenery.AddFloor(low, high, kHeight + 0.015f, palette::kLawn, kWallCell);
  for (const float x : BayMiddles(low.x, high.x, 1.25f)) {
    for (const float z : BayMiddles(low.y, high.y, 1.25f)) {
      const Vec3 foot(x, kHeight, z);
      // The radius stays between 0.36 and 0.5, below the 0.8 that AddBush asks for at the far
      // level, so from afar only the bed itself remains.
      AddBush(scenery, foot, 0.36f + 0.14f * ChanceAt(scenery, foot),
              PickAt(scenery, foot, kFlowers));
    }
  }
}

}  // namespace morvane
