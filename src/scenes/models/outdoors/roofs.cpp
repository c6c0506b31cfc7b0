/*
 * Builds roofs and what stands on them out of boxes, polygons and lathed shapes, with fewer parts
 * at lower levels of detail. The local frame does much of the work: `At`, `Turned` and `OnWall`
 * return objects that keep a frame in force until they go out of scope, so each must stay a named
 * variable while the parts that rely on it are added. Gabled roofs are one half drawn twice;
 * hipped and mansard roofs share one ring of four slopes.
 */
#include "scenes/models/outdoors/roofs.h"

#include "scenes/models/outdoors/facade.h"

namespace morvane {
namespace {

using namespace faces;
using palette::kTrim;

constexpr float kRoofThickness = 0.17f;
/// Smaller gables have no room for a round window.
constexpr float kLeastAtticRise = 1.8f;

void AddGable(ShapeBuilder& shapes, const PitchedRoof& roof) {
  const float half = roof.size.x / 2;
  const auto atEaves = shapes.At({0, roof.eaves, roof.size.y / 2});
  for (const float side : {-1.0f, 1.0f}) {
    // Two right-angled triangles, mirrored about the middle, make up the gable.
    shapes.AddPolygon({{}, {side * half, 0, 0}, {0, roof.rise, 0}}, kForward, roof.wall);
  }
  if (roof.rise < kLeastAtticRise || shapes.IsFar()) return;
  constexpr Surface kGlass{.color = Rgb(0x486C94), .glow = 0.3f, .occlusion = Occlusion::None};
  const int sides = shapes.IsNear() ? 12 : 8;
  AddStringCourse(shapes, -half, half, -0.07f);
  // The glass is smaller than the trim and 2 cm in front of it, which leaves a ring 0.11 m wide as
  // the frame.
  shapes.AddDisc({0, roof.rise * 0.42f, 0.03f}, Vec2(0.42f), kTrim, sides);
  shapes.AddDisc({0, roof.rise * 0.42f, 0.05f}, Vec2(0.31f), kGlass, sides);
}

/// The slope that falls from the ridge towards +x.
void AddSlope(ShapeBuilder& shapes, const PitchedRoof& roof) {
  // With a width of 8, a rise of 3 and an overhang of 0.5, the run is (4, 3), the slope 5 + 0.5 =
  // 5.5 long and the pitch about 36.9 degrees. The overhang is measured along the slope, so the
  // lower edge hangs below the eaves.
  const Vec2 run(roof.size.x / 2, roof.rise);
  const float length = glm::length(run) + roof.overhang;
  const float reach = roof.size.y / 2 + roof.overhang;
  const float pitch = glm::degrees(std::atan2(run.y, run.x));
  // In this frame x runs along the ridge and -z down the slope, as the rows of tiles do.
  const auto onSlope = shapes.Turned({-pitch, -90, 0}, {0, roof.eaves + roof.rise, 0});
  // The tiles lie one thickness above the slope's plane, so they must run on by thickness times
  // the tangent of the pitch to meet those of the other slope: 0.17 * 3 / 4 = 0.13 in the example
  // above.
  const float pastRidge = kRoofThickness * run.y / run.x;
  shapes.AddFloor({-reach, pastRidge}, {reach, -length - 0.04f}, kRoofThickness, roof.tiles, 3.5f);
  // Stays 1 cm below the tiles, so that the two surfaces never coincide, and shows just its
  // underside and its edge at the eaves.
  shapes.AddBox({-reach, 0, 0}, {reach, kRoofThickness - 0.01f, -length},
                kTrim.With(Occlusion::CastsAndReceives), kBack | kBottom);
  for (const float end : {-1.0f, 1.0f}) {
    // Boards that close the open ends of the slab, from below its underside to just above the
    // tiles. The face left out up close is the one at the ridge, where the opposite board meets
    // it.
    shapes.AddBox({end * reach, -0.1f, pastRidge}, {end * (reach + 0.07f), 0.2f, -length - 0.03f},
                  kTrim, shapes.IsNear() ? kAll & ~kFront : kSides);
  }
}

/// Four slopes that rise from a rectangle of `size` at `foot` to one that is `inset` smaller on
/// every side.
void AddSlopesAllRound(ShapeBuilder& shapes, Vec2 size, float foot, float inset, float rise,
                       const Surface& tiles) {
  for (const Side side : kAllSides) {
    const auto onWall = OnWall(shapes, size, side);
    const float half = WallWidth(size, side) / 2;
    // When `inset` is half the wall's width, the two upper corners coincide and the slope becomes
    // a triangle.
    shapes.AddPolygon({{-half, foot, 0},
                       {half, foot, 0},
                       {half - inset, foot + rise, -inset},
                       {inset - half, foot + rise, -inset}},
                      kUp, tiles);
  }
}

}  // namespace

void AddGableRoof(ShapeBuilder& shapes, const PitchedRoof& roof) {
  // Half a turn about the centre carries the front gable to the back and the +x slope to the -x
  // side.
  for (const float yaw : {0.0f, 180.0f}) {
    const auto turned = shapes.At({}, yaw);
    AddGable(shapes, roof);
    AddSlope(shapes, roof);
  }
  if (!shapes.IsNear()) return;
  const float ridge = roof.eaves + roof.rise + kRoofThickness;
  const float reach = roof.size.y / 2 + roof.overhang;
  // Covers the seam where the two layers of tiles meet.
  shapes.AddTube({{{0, ridge, -reach}, 0.12f}, {{0, ridge, reach}, 0.12f}},
                 {.color = roof.tiles.Shaded(0.85f).color}, 5);
}

void AddHippedRoof(ShapeBuilder& shapes, const PitchedRoof& roof) {
  const Vec2 size = roof.size + 2 * roof.overhang;
  const Vec2 half = size / 2.0f;
  const float foot = roof.eaves + kRoofThickness;
  shapes.AddBox({-half.x, roof.eaves - 0.05f, -half.y}, {half.x, foot, half.y},
                kTrim.With(Occlusion::CastsAndReceives), kAround | kBottom);
  // Half the shorter side as inset brings the slopes together: 10 by 6 gives an inset of 3 and a
  // ridge 4 long.
  AddSlopesAllRound(shapes, size, foot, std::min(half.x, half.y), roof.rise, roof.tiles);
}

void AddMansardRoof(ShapeBuilder& shapes, Vec2 size, float eaves, const Surface& tiles) {
  constexpr float kInset = 1;
  constexpr float kRise = 2.5f;
  AddSlopesAllRound(shapes, size, eaves, kInset, kRise, tiles);
  // The cap juts 0.1 beyond the top of the slopes. `size` must exceed 2 m each way, or the inset
  // would make the slopes cross.
  const Vec2 half = size / 2.0f - kInset + 0.1f;
  const float top = eaves + kRise;
  shapes.AddBox({-half.x, top, -half.y}, {half.x, top + 0.15f, half.y}, kTrim, kAround | kBottom);
  shapes.AddFloor(-half, half, top + 0.15f, palette::kRoofFelt);
}

void AddFlatRoof(SceneryBuilder& scenery, Vec2 size, float height, const Surface& wall,
                 float parapetHeight) {
  constexpr float kThickness = 0.3f;
  const Vec2 half = size / 2.0f;
  scenery.AddSolidBox({-half.x, height - kThickness, -half.y}, {half.x, height, half.y},
                      palette::kRoofFelt, kTop, 5);
  for (const Side side : kAllSides) {
    const auto onWall = OnWall(scenery, size, side);
    const float reach = WallWidth(size, side) / 2;
    const float top = height + parapetHeight;
    // The parapet stands inside the building's outline. Its top is not drawn, because the coping
    // covers it.
    scenery.AddSolidBox({-reach, height, -kThickness}, {reach, top, 0}, wall, kFront | kBack);
    // Each coping stops short of the next one round, so that no two overlap.
    scenery.AddFloor({-reach, -kThickness}, {reach - kThickness, 0}, top, palette::kStone);
  }
}

void AddDormer(ShapeBuilder& shapes, Vec3 foot, const Surface& wall, const Surface& tiles) {
  constexpr Vec2 kSize{1.5f, 2.2f};
  constexpr float kHeight = 1.5f;
  const auto atFoot = shapes.At(foot);
  shapes.AddBox({-kSize.x / 2, 0, -kSize.y}, {kSize.x / 2, kHeight, 0}, wall, kFront | kSides);
  AddWindow(shapes, {0, 0.45f}, {.size = {0.85f, 0.85f}, .isPlain = true});
  // The roof is built round the origin, so the frame moves to the middle of the dormer, but only
  // after the window has been placed on its front.
  const auto centred = shapes.At({0, 0, -kSize.y / 2});
  AddGableRoof(shapes, {.size = kSize,
                        .eaves = kHeight,
                        .rise = 0.55f,
                        .wall = wall,
                        .tiles = tiles,
                        .overhang = 0.2f});
}

void AddChimney(ShapeBuilder& shapes, Vec3 foot, float height) {
  const auto atFoot = shapes.At(foot);
  shapes.AddBox({-0.42f, 0, -0.4f}, {0.42f, height, 0.4f}, palette::kBrick, kAround);
  shapes.AddBox({-0.52f, height, -0.5f}, {0.52f, height + 0.18f, 0.5f}, palette::kStone);
  if (shapes.IsFar()) return;
  // The pot starts at 0.18, on top of the stone cap.
  shapes.AddLathe({0, height, 0}, {{0.17f, 0.18f}, {0.13f, 0.58f}}, 6, {palette::kTerracotta});
}

void AddWaterTank(ShapeBuilder& shapes, Vec3 foot) {
  constexpr Surface kStaves{.color = Rgb(0x9A6C48)};
  constexpr float kLegHeight = 1.4f;
  const auto atFoot = shapes.At(foot);
  shapes.AddLathe({0, kLegHeight, 0}, {{0, 0}, {1.2f, 0.01f}, {1.2f, 2}, {1.35f, 2.01f}, {0, 2.9f}},
                  shapes.IsFar() ? 6 : 8, {kStaves, kStaves, {.color = palette::kSlates.color}});
  // The legs' outer corners are about 1.09 from the axis, within the tub's radius of 1.2.
  for (const float x : {-0.7f, 0.7f}) {
    for (const float z : {-0.7f, 0.7f}) {
      shapes.AddBox({x - 0.07f, 0, z - 0.07f}, {x + 0.07f, kLegHeight, z + 0.07f}, palette::kIron,
                    kAround);
    }
  }
}

}  // namespace morvane
