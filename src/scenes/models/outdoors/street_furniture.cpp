/*
 * Builds each piece of street furniture from a few simple shapes around the builder's current
 * origin, mostly turned profiles and boxes. Most functions first register a plain solid, then draw
 * shapes whose sides and faces thin out with the level of detail. The frames returned by At and
 * Turned move the origin for whatever is added while they are in scope, so they are held in named
 * variables. The bus shelter reuses the bench, and the bunting only draws and adds no solid.
 */
#include "scenes/models/outdoors/street_furniture.h"

#include "scenes/models/outdoors/palette.h"

namespace morvane {
namespace {

using namespace faces;
using palette::kIron;
using palette::kStone;
using palette::kTrim;

// The footprint is a square around the post, so its corners reach past the radius: for 0.1 they
// lie about 0.14 from the axis.
void AddPostSolid(SceneryBuilder& scenery, float radius, float height) {
  scenery.AddSolid({-radius, 0, -radius}, {radius, height, radius});
}

}  // namespace

void AddStreetLamp(SceneryBuilder& scenery) {
  // Shared by the solid, both versions of the post and the lantern's frame, so that they still
  // meet when the height changes.
  constexpr float kLanternFoot = 3.62f;
  AddPostSolid(scenery, 0.1f, kLanternFoot);
  if (scenery.IsNear()) {
    // Profile points are {radius, height}. The first lies 0.1 below the origin, so the foot
    // reaches into the ground.
    scenery.AddLathe({},
                     {{0.16f, -0.1f},
                      {0.15f, 0.25f},
                      {0.09f, 0.4f},
                      {0.08f, 1},
                      {0.05f, 1.1f},
                      {0.04f, 3.5f},
                      {0.13f, kLanternFoot}},
                     7, {kIron});
  } else {
    scenery.AddLathe({}, {{0.1f, -0.1f}, {0.05f, kLanternFoot}}, 3, {kIron});
  }
  const int sides = scenery.ByLod(6, 4, 3);
  // Heights below count from the lantern's foot, so the tip at 0.8 ends up at 4.42.
  const auto atLantern = scenery.At(kUp * kLanternFoot);
  scenery.AddLathe({}, {{0.12f, 0}, {0.22f, 0.43f}}, sides, {palette::kLampGlass});
  scenery.AddLathe({}, {{0.2f, 0.42f}, {0.3f, 0.43f}, {0.09f, 0.64f}, {0, 0.8f}}, sides, {kIron});
}

void AddHydrant(SceneryBuilder& scenery) {
  constexpr Surface kRed{.color = Rgb(0xD9402F)};
  AddPostSolid(scenery, 0.12f, 0.75f);
  scenery.AddLathe({},
                   {{0.15f, 0},
                    {0.11f, 0.08f},
                    {0.11f, 0.5f},
                    {0.15f, 0.54f},
                    {0.1f, 0.66f},
                    {0.03f, 0.72f},
                    {0, 0.78f}},
                   scenery.ByLod(8, 4, 3), {kRed});
  // The quarter turn about z lays the lathe's axis along x, so one shape makes both outlets. It
  // reaches 0.19 each way from a barrel of radius 0.11, leaving 0.08 showing on either side.
  const auto atOutlets = scenery.Turned({0, 0, 90}, kUp * 0.42f);
  scenery.AddLathe({}, {{0, -0.19f}, {0.055f, -0.18f}, {0.055f, 0.18f}, {0, 0.19f}},
                   scenery.ByLod(6, 3, 3), {kRed});
}

void AddBin(SceneryBuilder& scenery, Color color) {
  const Surface plastic{.color = color};
  AddPostSolid(scenery, 0.28f, 1);
  // The box is given by its centre and full size: 0.94 high around 0.47 puts its bottom at 0. The
  // lid starts at 0.93, a little inside it, so no gap shows.
  scenery.AddBevelledBox(kUp * 0.47f, {0.54f, 0.94f, 0.6f}, 0.06f, plastic);
  scenery.AddBox({-0.3f, 0.93f, -0.34f}, {0.3f, 1.01f, 0.34f}, plastic.Shaded(0.75f), kStanding);
}

void AddBench(SceneryBuilder& scenery) {
  constexpr Surface kSlats{.color = Rgb(0xB87A44), .occlusion = Occlusion::Casts};
  constexpr float kHalfLength = 0.85f;
  scenery.AddSolid({-kHalfLength, 0, -0.32f}, {kHalfLength, 0.9f, 0.22f});
  // Seat slats start at z = -0.2, -0.05 and 0.1 and are 0.12 deep, which leaves gaps of 0.03 and
  // ends at the solid's front, 0.22. The back slats rise by 0.14 and are 0.11 high, with the same
  // gap.
  for (int slat = 0; slat < 3; ++slat) {
    const float seatZ = -0.2f + 0.15f * slat;
    const float backY = 0.55f + 0.14f * slat;
    scenery.AddBox({-kHalfLength, 0.42f, seatZ}, {kHalfLength, 0.46f, seatZ + 0.12f}, kSlats,
                   scenery.IsNear() ? kStanding : kTop | kFront);
    scenery.AddBox({-kHalfLength, backY, -0.28f}, {kHalfLength, backY + 0.11f, -0.24f}, kSlats,
                   scenery.IsNear() ? kStanding : kFront | kBack);
  }
  // Here x is the left edge of a leg 0.06 wide, so -0.73 and 0.67 mirror each other about the
  // middle.
  for (const float x : {-0.73f, 0.67f}) {
    scenery.AddBox({x, 0, -0.33f}, {x + 0.06f, 0.92f, -0.28f}, kIron, kStanding);
    scenery.AddBox({x, 0, 0.15f}, {x + 0.06f, 0.42f, 0.2f}, kIron, kAround);
    scenery.AddBox({x, 0.36f, -0.28f}, {x + 0.06f, 0.42f, 0.15f}, kIron, kSides);
  }
}

void AddMailbox(SceneryBuilder& scenery, Color color) {
  AddPostSolid(scenery, 0.06f, 1.3f);
  // The solid is added before this return, so it does not depend on the level of detail.
  if (scenery.IsFar()) return;
  scenery.AddBox({-0.04f, 0, -0.04f}, {0.04f, 1.1f, 0.04f},
                 palette::kBark.With(Occlusion::Receives), kAround);
  scenery.AddBevelledBox(kUp * 1.2f, {0.26f, 0.24f, 0.5f}, 0.05f, {.color = color});
}

void AddBollard(SceneryBuilder& scenery) {
  AddPostSolid(scenery, 0.1f, 0.9f);
  // Surfaces go to the spans between neighbouring points, and the last one serves for the spans
  // left over. The second, kTrim, makes the band from 0.65 to 0.75.
  scenery.AddLathe({}, {{0.11f, 0}, {0.09f, 0.65f}, {0.09f, 0.75f}, {0.11f, 0.82f}, {0, 0.92f}},
                   scenery.ByLod(7, 4, 3), {kIron, kTrim, kIron});
}

void AddBusShelter(SceneryBuilder& scenery) {
  constexpr Surface kPaint{.color = Rgb(0x2F7F7A)};
  constexpr Surface kGlass{.color = Rgb(0x88B8D8, 0.25f), .gloss = 0.5f, .shading = Shading::Glass};
  constexpr float kHalfWidth = 1.8f;
  constexpr float kHeight = 2.4f;
  constexpr float kBackZ = -0.45f;
  // Only the thin back wall is solid here, which leaves the space under the roof open to walk
  // into.
  scenery.AddSolid({-kHalfWidth, 0, kBackZ - 0.05f}, {kHalfWidth, kHeight, kBackZ + 0.05f});
  scenery.AddPanel({-kHalfWidth, 0.3f}, {kHalfWidth, kHeight}, kBackZ, kGlass);
  for (const float x : {-kHalfWidth, 0.0f, kHalfWidth}) {
    scenery.AddBox({x - 0.05f, 0, kBackZ - 0.05f}, {x + 0.05f, kHeight, kBackZ + 0.05f}, kPaint,
                   kAround);
  }
  // The roof is centred at 2.48 and 0.18 thick, so its underside at 2.39 just overlaps the posts,
  // which end at 2.4. It juts out 0.2 beyond the wall at each end.
  scenery.AddBevelledBox({0, kHeight + 0.08f, 0.1f}, {2 * kHalfWidth + 0.4f, 0.18f, 1.5f}, 0.07f,
                         kPaint);
  // It stands on the same origin and brings its own solid. Its back legs reach z = -0.33, clear of
  // the shelter's posts, which end at -0.4.
  AddBench(scenery);
}

void AddParasolTable(SceneryBuilder& scenery, Color color) {
  const int sides = scenery.IsNear() ? 8 : 6;
  AddPostSolid(scenery, 0.4f, 0.78f);
  scenery.AddLathe({}, {{0.03f, 0}, {0.03f, 2.5f}}, 4, {kIron});
  scenery.AddLathe({}, {{0, 0.7f}, {0.5f, 0.72f}, {0.5f, 0.76f}, {0, 0.77f}}, sides, {kTrim});
  // The profile runs out along the underside, up the rim and back to the tip, so the canopy is
  // closed. The pole's end at 2.5 is hidden between 2.3 and 2.65.
  scenery.AddLathe({}, {{0, 2.3f}, {1.3f, 2.05f}, {1.3f, 2.17f}, {0, 2.65f}}, sides,
                   {{color}, kTrim, {color}});
  if (scenery.IsFar()) return;
  for (const float x : {-0.85f, 0.85f}) {
    scenery.AddLathe({x, 0, 0},
                     {{0.15f, 0}, {0.04f, 0.1f}, {0.04f, 0.4f}, {0.2f, 0.44f}, {0, 0.48f}}, sides,
                     {kIron, kIron, kIron, {color}});
  }
}

void AddFountain(SceneryBuilder& scenery) {
  constexpr float kRadius = 3.2f;
  constexpr Surface kSpray{.color = Rgb(0xCDEBF5), .glow = 0.3f, .occlusion = Occlusion::None};
  const int sides = scenery.ByLod(20, 12, 8);
  const Surface water{.color = palette::kWater.color, .glow = palette::kWater.glow};
  // One profile makes the whole fountain, and the surfaces follow it span by span. The fifth and
  // tenth spans are the flat rings of water at 0.36 and 1.9, and everything from the eleventh on
  // is spray. A point added or removed shifts every surface after it, so change both lists
  // together.
  scenery.AddLathe(
      {},
      {{kRadius, 0},
       {kRadius, 0.5f},
       {kRadius - 0.05f, 0.56f},
       {kRadius - 0.35f, 0.56f},
       {kRadius - 0.4f, 0.36f},
       {0.6f, 0.36f},
       {0.3f, 0.9f},
       {0.3f, 1.4f},
       {1.3f, 1.8f},
       {1.3f, 1.9f},
       {0.15f, 1.9f},
       {0.1f, 2.6f},
       {0.35f, 2.9f},
       {0, 3.2f}},
      sides,
      {kStone, kStone, kStone, kStone, water, kStone, kStone, kStone, kStone, water, kSpray});
  // Four long boxes through the centre stand in for the round basin. Each covers two opposite
  // directions, so 135 degrees is far enough. The corners reach about 3.3, slightly outside the
  // radius of 3.2. Each frame ends with its round, so the yaws do not add up.
  for (const float yaw : {0.0f, 45.0f, 90.0f, 135.0f}) {
    const auto turned = scenery.At({}, yaw);
    scenery.AddSolid({-kRadius * 0.95f, 0, -kRadius * 0.4f},
                     {kRadius * 0.95f, 0.56f, kRadius * 0.4f});
  }
  AddPostSolid(scenery, 0.5f, 2);
  scenery.AddMapMark(MapMark::Kind::Water, Vec2(-kRadius), Vec2(kRadius));
}

void AddBunting(ShapeBuilder& shapes, float span) {
  constexpr std::array kColors{Rgb(0xE0503C), Rgb(0xF2C040), Rgb(0x2A9A86), Rgb(0xF7F1E3),
                               Rgb(0x3F7AD0)};
  constexpr float kFlagWidth = 0.5f;
  // A parabola stands in for the sagging string: 6.2 high in the middle and 7.4 at the ends. With
  // a span of 10, x = 2.5 is halfway out and gives 6.5.
  const auto onString = [&](float x) {
    const float fromMiddle = 2 * x / span;
    return Vec3(x, 6.2f + 1.2f * fromMiddle * fromMiddle, 0);
  };
  std::vector<TubeStep> string;
  // Nine points make eight straight pieces along the curve.
  for (int step = -4; step <= 4; ++step) string.push_back({onString(span * step / 8), 0.018f});
  if (!shapes.IsFar()) shapes.AddTube(string, kIron, 3);

  size_t flag = 0;
  for (const float x : BayMiddles(-span / 2, span / 2, 0.7f)) {
    const Surface cloth{
        .color = kColors[flag++ % kColors.size()], .glow = 0.15f, .occlusion = Occlusion::None};
    // The same triangle is added facing each way, so the flag shows from both sides.
    for (const float side : {-1.0f, 1.0f}) {
      shapes.AddPolygon(
          {onString(x - kFlagWidth / 2), onString(x + kFlagWidth / 2), onString(x) - kUp * 0.55f},
          kForward * side, cloth);
    }
  }
}

}  // namespace morvane
