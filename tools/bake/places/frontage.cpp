// What is built on to a building: porches, porticoes, awnings, chimneys.

#include "bake/places/piece.h"
#include "scenes/models/outdoors/facade.h"
#include "scenes/models/outdoors/roofs.h"
#include "scenes/models/outdoors/shop_front.h"

namespace morvane {
namespace {

/// The frame of the wall that a piece has its back to.
ShapeBuilder::Frame OnItsWall(Workshop& workshop, const Piece& piece) {
  // Moves the origin to the back of the piece, so that depth counts outward from the wall. The
  // shift lasts only while the returned frame lives, so a caller must keep it in a variable until
  // it has drawn.
  return workshop.shapes.At(kForward * piece.Low().z);
}

/// Its height is that of its deck, and its tint its roof. A narrow one has a gable.
void MakePorch(Workshop& workshop, Piece& porch) {
  constexpr float kWidestGable = 4;
  const auto onWall = OnItsWall(workshop, porch);
  AddPorch(workshop.shapes, {.fromX = porch.Low().x,
                             .toX = porch.High().x,
                             .floorHeight = porch.size.y,
                             .depth = porch.size.z,
                             .roof = porch.tints[0],
                             .isGabled = porch.size.x < kWidestGable});
}

/// A landing, with steps down from its front.
void MakeSteps(Workshop& workshop, Piece& landing) {
  workshop.shapes.AddBox(landing.Low(), landing.High(), landing.tints[0], faces::kStanding,
                         kWallCell);
  workshop.AddFooting(landing.Low(), landing.High());
  AddSteps(workshop.shapes, {0, landing.size.y, landing.High().z}, landing.size.x);
}

void MakeAwning(Workshop& workshop, Piece& awning) {
  const auto onWall = OnItsWall(workshop, awning);
  AddAwning(workshop.shapes, awning.Low().x, awning.High().x, 0, awning.tints[0].color);
}

/// A flat roof on two front posts. Tints: fascia, posts.
void MakeCanopy(Workshop& workshop, Piece& canopy) {
  constexpr float kFascia = 0.55f;
  // Both the fascia and the posts are measured from here: at a height of 3.4 the posts end at
  // 2.85, where the fascia begins.
  const float underside = canopy.size.y - kFascia;
  workshop.shapes.AddBox(canopy.Low() + kUp * underside, canopy.High(), canopy.tints[0],
                         faces::kAll, kWallCell);
  const Vec3 lip(0.06f, 0, 0.06f);
  // A thin slab from 0.05 below the roof's height to 0.04 above it. It juts out by the lip, so
  // that its sides do not coincide with those of the fascia.
  workshop.shapes.AddBox(canopy.Low() - lip + kUp * (canopy.size.y - 0.05f),
                         canopy.High() + lip + kUp * 0.04f, canopy.tints[1]);
  for (const float x : {canopy.Low().x + 0.2f, canopy.High().x - 0.2f}) {
    const float z = canopy.High().z - 0.2f;
    workshop.AddBlock({x - 0.07f, 0, z - 0.07f}, {x + 0.07f, underside, z + 0.07f},
                      canopy.tints[1].With(Occlusion::None), faces::kAround);
  }
}

// The measures follow from the height, so columns keep their proportions: one of 4 has a radius of
// 0.27 and slabs 0.12 thick.
void AddColumn(Workshop& workshop, Vec3 foot, float height, const Surface& stone) {
  const float radius = height / 15;
  const float slab = radius * 0.45f;
  const Vec3 half(radius * 1.35f, 0, radius * 1.35f);
  const auto atFoot = workshop.shapes.At(foot);
  workshop.shapes.AddBox(-half, half + kUp * slab, stone, faces::kStanding);
  workshop.shapes.AddBox(kUp * (height - slab) - half, half + kUp * height, stone);
  // Takes two steps of the outline, each a radius and a height. A drum must begin where the one
  // below it ends, or a gap shows in the shaft.
  const auto addDrum = [&](LatheStep lower, LatheStep upper) {
    workshop.shapes.AddLathe({}, {lower, upper}, workshop.shapes.ByLod(12, 8, 5),
                             {workshop.Curved(stone).With(Occlusion::Casts)});
  };
  addDrum({radius * 1.25f, slab}, {radius, 2 * slab});
  addDrum({radius, 2 * slab}, {radius * 0.82f, height - 2 * slab});
  addDrum({radius * 0.82f, height - 2 * slab}, {radius * 1.2f, height - slab});
  workshop.shapes.AddSolid({-radius, 0, -radius}, {radius, height, radius});
}

// The width and depth of the piece are not read: its height alone sets the girth.
void MakeColumn(Workshop& workshop, Piece& column) {
  AddColumn(workshop, {}, column.size.y, column.tints[0]);
}

/// "count" columns under a pediment; its height is that of the eaves. Tints: stone, roof.
void MakePortico(Workshop& workshop, Piece& portico) {
  constexpr float kPitch = 0.17f;
  const float frieze = portico.size.y * 0.15f;
  const float underside = portico.size.y - frieze;
  // Slightly more than half the width of a column's slabs, which is 0.09 of its height, so that
  // they stay within the outline of the piece.
  const float inset = underside / 9;
  // At least two, since the spacing below divides by one less than their number.
  const int columns = std::max(2, portico.Count(4));
  for (int column = 0; column < columns; ++column) {
    // Spreads them evenly from one inset edge to the other: four on a width of 8 and a height of 6
    // stand at about -3.43, -1.14, 1.14 and 3.43.
    const float x = (portico.size.x - 2 * inset) * (column / (columns - 1.0f) - 0.5f);
    AddColumn(workshop, {x, 0, portico.High().z - inset}, underside, portico.tints[0]);
  }
  workshop.shapes.AddBox(portico.Low() + kUp * underside, portico.High(), portico.tints[0],
                         faces::kAround | faces::kBottom, kWallCell);
  AddGableRoof(workshop.shapes, {.size = OnPlan(portico.size),
                                 .eaves = portico.size.y,
                                 .rise = portico.size.x * kPitch,
                                 .wall = portico.tints[0],
                                 .tiles = portico.tints[1],
                                 .overhang = 0.35f});
}

// Only the height reaches the model; the width and depth count for the solid alone.
void MakeChimney(Workshop& workshop, Piece& chimney) {
  AddChimney(workshop.shapes, {}, chimney.size.y);
  workshop.shapes.AddSolid(chimney.Low(), chimney.High());
}

/// Tints: walls, roof.
void MakeDormer(Workshop& workshop, Piece& dormer) {
  AddDormer(workshop.shapes, {}, dormer.tints[0], dormer.tints[1]);
}

void MakeWaterTank(Workshop& workshop, Piece&) {
  AddWaterTank(workshop.shapes, {});
}

void MakeBalcony(Workshop& workshop, Piece& balcony) {
  const auto onWall = OnItsWall(workshop, balcony);
  AddBalcony(workshop.shapes, {}, balcony.size.x);
}

// Unlike the gates of a garden it registers no leaf, so nothing here makes it open.
void MakeFalseDoor(Workshop& workshop, Piece& door) {
  AddDoor(workshop.shapes, {}, door.tints[0].color);
}

void MakeGarageDoor(Workshop& workshop, Piece& door) {
  AddGarageDoor(workshop.shapes, {}, door.size, door.tints[0].color);
}

void MakeWallLamp(Workshop& workshop, Piece& lamp) {
  const Surface glass = palette::kLampGlass.Colored(lamp.tints[0].color);
  // From here on the measures are fractions of the lamp's size: the first step, at 0.1, lies 0.045
  // up on a lamp 0.45 tall. The arm reaches back to -0.5, which is the back of the piece.
  const auto scaled = workshop.shapes.Scaled(lamp.size);
  workshop.shapes.AddBox({-0.1f, 0, -0.5f}, {0.1f, 0.1f, 0.1f}, palette::kIron);
  workshop.shapes.AddLathe({}, {{0.25f, 0.1f}, {0.42f, 0.7f}, {0.52f, 0.71f}, {0, 1}}, 6,
                           {glass, palette::kIron});
}

/// A vent or an air conditioner: a casing with a fan.
void MakeVent(Workshop& workshop, Piece& vent) {
  workshop.shapes.AddBox(vent.Low(), vent.High(), vent.tints[0]);
  // Lies 0.015 in front of the casing, and the smaller disc another 0.01 in front of that, since
  // faces in one plane would flicker.
  const Vec3 hub(vent.size.x * 0.15f, vent.size.y / 2, vent.High().z + 0.015f);
  workshop.shapes.AddDisc(hub, Vec2(vent.size.y * 0.38f), palette::kIron);
  workshop.shapes.AddDisc(hub + kForward * 0.01f, Vec2(vent.size.y * 0.1f), vent.tints[0], 6);
}

/// An iron landing for each of "count" storeys, joined by slanting ladders.
void MakeFireEscape(Workshop& workshop, Piece& escape) {
  constexpr int kRungs = 9;
  SceneryBuilder& shapes = workshop.shapes;
  const auto onWall = OnItsWall(workshop, escape);
  const int landings = escape.Count(3);
  for (int landing = 0; landing < landings; ++landing) {
    const float floor = landing * escape.size.y;
    AddBalcony(shapes, {0, floor}, escape.size.x);
    // The top landing has nothing above to climb to, and from afar the ladders are left out.
    if (landing == landings - 1 || shapes.IsFar()) continue;
    // The ladder slants from 0.35 of the width on one side to as much on the other and climbs
    // exactly one storey, so its head meets the next floor.
    const Vec3 foot(escape.size.x * 0.35f, floor, 0.1f);
    const Vec3 head(-foot.x, floor + escape.size.y, foot.z);
    const Vec3 across = kForward * 0.42f;
    for (const Vec3& side : {Vec3(), across}) {
      shapes.AddTube({{foot + side, 0.04f}, {head + side, 0.04f}}, palette::kIron, 4);
    }
    // Starts at 1, as rung 0 would lie on the landing itself. That leaves eight, 0.33 apart in
    // height on a storey of 3.
    for (int rung = 1; rung < kRungs; ++rung) {
      const Vec3 end = glm::mix(foot, head, static_cast<float>(rung) / kRungs);
      shapes.AddBox(end - Vec3(0.12f, 0.03f, 0), end + across + kRight * 0.12f, palette::kIron,
                    faces::kFront | faces::kBottom | faces::kTop);
    }
  }
}

}  // namespace

// A list of tints here covers the highest index that its function reads, such as two for a canopy,
// so a maker that starts to use another tint needs another one in its row.
Makers FrontageMakers() {
  return {
      {"porch", {MakePorch, {3.4f, 0.3f, 2}, {"slate slates"}}},
      {"steps", {MakeSteps, {1.8f, 0.3f, 1}, {"stone"}}},
      {"awning", {MakeAwning, {4, 0, 0}, {"teal"}, 3.15f}},
      {"canopy", {MakeCanopy, {4, 3.4f, 3}, {"wine", "gold"}}},
      {"column", {MakeColumn, {0.6f, 4, 0.6f}, {"trim"}}},
      {"portico", {MakePortico, {8, 6, 3}, {"trim", "slate slates"}}},
      {"chimney", {MakeChimney, {0.85f, 3.5f, 0.8f}}},
      {"dormer", {MakeDormer, {}, {"trim", "slate slates"}}},
      {"water tank", {MakeWaterTank}},
      {"balcony", {MakeBalcony, {2, 0, 0}}},
      {"false door", {MakeFalseDoor, {}, {"teal"}}},
      {"garage door", {MakeGarageDoor, {2.8f, 2.2f, 0}, {"trim"}}},
      {"wall lamp", {MakeWallLamp, {0.3f, 0.45f, 0.3f}, {"#FFD888"}, 2}},
      {"vent", {MakeVent, {0.9f, 0.65f, 0.4f}, {"steel"}}},
      {"fire escape", {MakeFireEscape, {3.6f, 3, 0}}},
  };
}

}  // namespace morvane
