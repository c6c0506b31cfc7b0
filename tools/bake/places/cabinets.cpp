// Furniture that things stand on or lie in. Its colliders follow its boards, so that whatever it
// holds can be aimed at.

#include <fmt/format.h>

#include "bake/places/floor_plan.h"
#include "bake/places/piece.h"
#include "platform/storage/files.h"
#include "scenes/models/model_files.h"

namespace morvane {
namespace {

constexpr float kBoard = 0.03f;
constexpr float kPlinth = 0.09f;
constexpr float kFrontThickness = 0.02f;
constexpr float kSeam = 0.005f;
constexpr float kCupboardSwing = 105;
constexpr Surface kBrass{.color = Rgb(0xE0B04C)};

/// Plinth, sides, back and top. Returns the hollow, seen from the front.
Area AddCarcass(Workshop& workshop, Piece& piece, const Surface& top, const Surface& back) {
  const Vec3 low = piece.Low();
  // Leaves room for the top board above and for the doors or drawers in front, which close flush
  // with the piece.
  const Vec3 high = piece.High() - Vec3(0, kBoard, kFrontThickness);
  const Surface& body = piece.tints[0];
  workshop.AddBlock(low, {high.x, kPlinth, high.z}, body.Shaded(0.85f), faces::kStanding);
  for (const float left : {low.x, high.x - kBoard}) {
    workshop.AddBlock({left, kPlinth, low.z}, {left + kBoard, high.y, high.z}, body,
                      faces::kAround);
  }
  // Starts on the plinth, whose upper side serves as the lowest floor. In a piece 0.88 high the
  // hollow runs from 0.09 to 0.85.
  const Area hollow{{low.x + kBoard, kPlinth}, {high.x - kBoard, high.y}};
  workshop.AddBlock({hollow.min, low.z}, {hollow.max, low.z + kBoard}, back,
                    faces::kFront | faces::kBack);
  // Uses the full depth of the piece and 0.01 more, so the top juts out over the closed fronts.
  workshop.AddBlock({low.x, high.y, low.z}, piece.High() + kForward * 0.01f, top);
  return hollow;
}

// `height` is the upper side of the board, where things stand. The board ends 0.01 short of the
// fronts, so they close without touching it.
void AddShelf(Workshop& workshop, const Piece& piece, const Area& hollow, float height) {
  workshop.AddBlock({hollow.min.x, height - kBoard, piece.Low().z + kBoard},
                    {hollow.max.x, height, piece.High().z - kFrontThickness - 0.01f},
                    piece.tints[0], faces::kFront | faces::kTop | faces::kBottom);
}

/// Marks the spot in one compartment, with the loot that the plan's "holds" lists for it.
void AddCompartment(Workshop& workshop, const Piece& piece, int index, Vec3 position, int leaf) {
  const std::vector<DataNode> holds = ItemsOf(piece.entry, "holds");
  // A compartment beyond the end of the list still gets its spot, but with no loot.
  const std::string loot = index < std::ssize(holds) ? holds[index].As<std::string>() : "";
  // Stops the bake at the entry in the plan that names a missing model, instead of leaving it to
  // be found later.
  if (!loot.empty() && !exists(AssetPath(ModelAsset(loot)))) holds[index].Fail("no such model");
  // `position` counts from the frame that the caller holds, such as a door's hinge or a drawer's
  // face.
  const auto inside = workshop.shapes.At(position);
  workshop.AddSpot(fmt::format("{} {}", piece.name, index + 1), loot, leaf);
}

// Surplus entries would otherwise be dropped in silence, since compartments look up the list by
// their own index.
void CheckHoldsAtMost(const Piece& piece, int compartments) {
  if (std::ssize(ItemsOf(piece.entry, "holds")) > compartments) {
    piece.entry["holds"].Fail("it has fewer compartments");
  }
}

/// A door or a drawer's face, with a raised field.
void AddFront(ShapeBuilder& shapes, const Area& face, const Surface& paint) {
  const Area slab = face.Grown(-kSeam);
  // Low fronts get a narrower border, or little field would remain: a drawer 0.2 high has a slab
  // of 0.19 and a border of 0.038, while a tall door has the full 0.055.
  const Area field = slab.Grown(-std::min(0.055f, slab.Size().y / 5));
  // The inside is lit as if it stood open, so no seam may show it.
  shapes.AddPanel(face.min, face.max, 0.002f, paint.Shaded(0.4f));
  shapes.AddBox({slab.min, 0}, {slab.max, kFrontThickness}, paint);
  shapes.AddPanel(field.min, field.max, kFrontThickness + 0.001f, paint.Shaded(0.86f));
}

/// Tints: body, top, doors. "count" doors, each with one compartment.
void MakeCupboard(Workshop& workshop, Piece& cupboard) {
  constexpr float kHandHeight = 1.05f;
  const Area hollow = AddCarcass(workshop, cupboard, cupboard.tints[1], cupboard.tints[0]);
  // Half way up, but within reach: a hollow from 0.09 to 0.85 has its shelf at 0.47, while a
  // wardrobe 2.05 high would have it at 1.055 and is held to 1.05.
  const float shelf = std::min(hollow.Center().y, kHandHeight);
  AddShelf(workshop, cupboard, hollow, shelf);
  const int doors = cupboard.Count(2);
  CheckHoldsAtMost(cupboard, doors);
  // With two tints the doors are painted like the body.
  const Surface& paint = cupboard.tints[cupboard.tints.size() > 2 ? 2 : 0];
  // Shares out the whole width and not just the hollow, so the doors cover the edges of the sides.
  const float width = cupboard.size.x / doors;
  for (int door = 0; door < doors; ++door) {
    // Doors pair off from the left, each pair opening from its middle.
    const float middle = cupboard.High().x - (door + 0.5f) * width;
    // How far the door extends from its hinge, with its direction. For two doors 0.5 wide on a
    // cupboard from -0.5 to 0.5, the first hangs at 0.5 and reaches back to 0, the second hangs at
    // -0.5 and reaches forward to 0.
    const float reach = door % 2 ? width : -width;
    // `reach` may be negative, so the corners cannot simply be given as min and max.
    const Area face = Area::Between({0, kPlinth}, {reach, hollow.max.y});
    const auto atHinge =
        workshop.shapes.At({middle - reach / 2, 0, cupboard.High().z - kFrontThickness});
    // Placed in the hinge's frame, so that x = 0 is the axis. The swing changes sign with the
    // reach, which makes both doors of a pair open the same way, outwards.
    const int leaf = workshop.AddLeaf({.name = fmt::format("{} door {}", cupboard.name, door + 1),
                                       .kind = LeafKind::CupboardDoor,
                                       .swing = door % 2 ? -kCupboardSwing : kCupboardSwing,
                                       .solid = {{face.min, 0}, {face.max, kFrontThickness}}});
    AddFront(workshop.ShapesOfLeaf(leaf), face, paint);
    // Sits 0.035 in from the free edge, whichever side that is. A cupboard 0.88 high has its
    // handle at 0.71, a wardrobe at hand height.
    const Vec3 handle(reach - std::copysign(0.035f, reach),
                      std::min(hollow.max.y - 0.14f, kHandHeight), kFrontThickness);
    workshop.ShapesOfLeaf(leaf).AddBox(handle - Vec3(0.008f, 0.05f, 0),
                                       handle + Vec3(0.008f, 0.05f, 0.022f), kBrass,
                                       faces::kMounted);
    // Half way along the door and on the shelf, set back by 0.4 of the depth. Naming the leaf ties
    // the spot to the door in front of it.
    AddCompartment(workshop, cupboard, door, {reach / 2, shelf, -cupboard.size.z * 0.4f}, leaf);
  }
}

/// An open tray behind a drawer's face, whose bottom is at `floor`.
void AddTray(ShapeBuilder& shapes, const Area& face, float floor, float depth) {
  constexpr Surface kPine{.color = Rgb(0xE4C896)};
  constexpr float kWall = 0.012f;
  // Narrower than the face by a board and a seam on either side, which lets the tray slide between
  // the sides of the carcass. It ends 0.04 below the face's upper edge.
  const Area tray{{face.min.x + kBoard + kSeam, floor}, face.max - Vec2(kBoard + kSeam, 0.04f)};
  shapes.AddFloor({tray.min.x, -depth}, {tray.max.x, 0}, floor, kPine);
  // The back of the tray. The front needs no wall, as the drawer's face closes it.
  shapes.AddPanel(tray.min, tray.max, -depth, kPine);
  for (const float left : {tray.min.x, tray.max.x - kWall}) {
    shapes.AddBox({left, floor, -depth}, {left + kWall, tray.max.y, 0}, kPine,
                  faces::kSides | faces::kTop);
  }
}

/// Tints: body, top. "count" drawers, from the top down.
void MakeDrawers(Workshop& workshop, Piece& chest) {
  const Area hollow = AddCarcass(workshop, chest, chest.tints[1], chest.tints[0]);
  const int drawers = chest.Count(3);
  CheckHoldsAtMost(chest, drawers);
  const float height = hollow.Size().y / drawers;
  // What remains behind the face after the carcass's back and as much again for clearance: 0.42
  // for a chest 0.5 deep.
  const float depth = chest.size.z - kFrontThickness - 2 * kBoard;
  // In the drawer's own frame, with 0 at its lower edge, so that one area serves for all drawers.
  const Area face{{chest.Low().x, 0}, {chest.High().x, height}};
  for (int drawer = 0; drawer < drawers; ++drawer) {
    // Counts down from the top: with a hollow up to 0.85 and drawers 0.253 high, the first face
    // starts at 0.597.
    const auto atFace = workshop.shapes.At(
        {0, hollow.max.y - (drawer + 1) * height, chest.High().z - kFrontThickness});
    // Slides by 0.85 of the tray's depth, so its rear end stays inside the chest: 0.357 out of
    // 0.42.
    const int leaf = workshop.AddLeaf({.name = fmt::format("{} drawer {}", chest.name, drawer + 1),
                                       .kind = LeafKind::Drawer,
                                       .slide = kForward * depth * 0.85f,
                                       .solid = {{face.min, 0}, {face.max, kFrontThickness}}});
    ShapeBuilder& shapes = workshop.ShapesOfLeaf(leaf);
    AddFront(shapes, face, chest.tints[0]);
    shapes.AddBox({-0.055f, height / 2 - 0.01f, kFrontThickness},
                  {0.055f, height / 2 + 0.01f, kFrontThickness + 0.022f}, kBrass, faces::kMounted);
    // The tray's floor and the compartment below both use kBoard as their height, so the loot
    // stands on the wood. Change them together.
    AddTray(shapes, face, kBoard, depth);
    AddCompartment(workshop, chest, drawer, {0, kBoard, -depth / 2}, leaf);
  }
}

void AddSafeWheel(ShapeBuilder& shapes, Vec3 hub) {
  constexpr Surface kSteel{.color = Rgb(0xD0D6DE)};
  // The two discs lie 0.002 and 0.004 off the door, so that neither shares a plane with it or the
  // other.
  shapes.AddDisc(hub + Vec3(0, 0.16f, 0.002f), Vec2(0.045f), {Rgb(0x22262C)});
  shapes.AddDisc(hub + Vec3(0, 0.16f, 0.004f), Vec2(0.028f), kSteel);
  shapes.AddTube({{hub, 0.024f}, {hub + kForward * 0.05f, 0.024f}, {hub + kForward * 0.052f, 0}},
                 kSteel);
  for (const float angle : {20, 140, 260}) {
    // Lasts for one turn of the loop, so each angle counts from the upright and not from the spoke
    // before.
    const auto turned = shapes.Turned({0, 0, angle}, hub + kForward * 0.035f);
    shapes.AddTube({{{}, 0.008f}, {kUp * 0.07f, 0.008f}, {kUp * 0.085f, 0.016f}, {kUp * 0.1f, 0}},
                   kSteel, 5);
  }
}

/// Two compartments, the upper first.
void MakeSafe(Workshop& workshop, Piece& safe) {
  constexpr float kDoorThickness = 0.045f;
  const Area hollow = AddCarcass(workshop, safe, safe.tints[0], safe.tints[0]);
  // The same height as the middle of the door, because door and hollow both run from the plinth to
  // the same top. The upper compartment below relies on that.
  AddShelf(workshop, safe, hollow, hollow.Center().y);
  CheckHoldsAtMost(safe, 2);
  // Measured from the hinge on the low x side, hence from 0 to the full width.
  const Area face{{0, kPlinth}, {safe.size.x, hollow.max.y}};
  const auto atHinge = workshop.shapes.At({safe.Low().x, 0, safe.High().z - kFrontThickness});
  // The door is thicker than the 0.02 left for fronts, so it stands 0.025 proud of the piece. Its
  // solid has the same thickness.
  const int leaf = workshop.AddLeaf({.name = safe.name + " door",
                                     .kind = LeafKind::SafeDoor,
                                     .swing = -kCupboardSwing,
                                     .solid = {{face.min, 0}, {face.max, kDoorThickness}}});
  ShapeBuilder& shapes = workshop.ShapesOfLeaf(leaf);
  // Takes a middle and a size, unlike AddBox, which takes two corners.
  shapes.AddBevelledBox({face.Center(), kDoorThickness / 2}, {face.Size() - kSeam, kDoorThickness},
                        0.012f, safe.tints[0].Shaded(1.12f));
  AddSafeWheel(shapes, {face.Center() - Vec2(0, 0.06f), kDoorThickness});
  const float back = -safe.size.z * 0.4f;
  AddCompartment(workshop, safe, 0, {face.Center(), back}, leaf);
  // Stands on the plinth. Both compartments belong to the one door.
  AddCompartment(workshop, safe, 1, {face.Center().x, kPlinth, back}, leaf);
}

/// Tints: body, back. "count" open shelves.
void MakeShelves(Workshop& workshop, Piece& unit) {
  const Area hollow = AddCarcass(workshop, unit, unit.tints[0], unit.tints[1]);
  const int count = unit.Count(4);
  for (int shelf = 0; shelf < count; ++shelf) {
    // Divides the height from the plinth to the very top: a unit 1.85 high with 4 shelves has them
    // at 0.09, 0.53, 0.97 and 1.41.
    const float height = hollow.min.y + (unit.size.y - hollow.min.y) * shelf / count;
    // The first shelf is the plinth itself and needs no board.
    if (shelf > 0) AddShelf(workshop, unit, hollow, height);
    unit.shelves.push_back(height);
  }
  // The top counts as a shelf as well, so the list has one more entry than `count`.
  unit.shelves.push_back(unit.size.y);
}

/// Tints: top, legs.
void MakeTable(Workshop& workshop, Piece& table) {
  constexpr float kTopThickness = 0.04f;
  constexpr float kLeg = 0.035f;
  const float underside = table.size.y - kTopThickness;
  // Set in from the edge of the top. The legs stand on its corners and reach 0.035 outwards, which
  // still leaves 0.055 of overhang.
  const Area frame = Area{OnPlan(table.Low()), OnPlan(table.High())}.Grown(-0.09f);
  workshop.shapes.AddBox(table.Low() + kUp * underside, table.High(), table.tints[0]);
  workshop.shapes.AddBox(AtHeight(frame.min, underside - 0.09f), AtHeight(frame.max, underside),
                         table.tints[1], faces::kAround);
  for (const float x : {frame.min.x, frame.max.x}) {
    for (const float z : {frame.min.y, frame.max.y}) {
      workshop.shapes.AddBox({x - kLeg, 0, z - kLeg}, {x + kLeg, underside, z + kLeg},
                             table.tints[1], faces::kAround);
    }
  }
  // One solid for the whole table, legs and the space between them included.
  workshop.shapes.AddSolid(table.Low(), table.High());
}

/// The panelled lower part of a counter. Tints: body, panels.
void AddCounterBase(Workshop& workshop, const Piece& counter, float height) {
  constexpr float kPanelPitch = 0.7f;
  const Vec3 low = counter.Low();
  const Vec3 high = counter.High();
  const Surface dark = counter.tints[0].Shaded(0.6f);
  // Set back by 0.05 at the front, as room for the toes. The solid below ignores this recess.
  workshop.shapes.AddBox(low, {high.x, kPlinth, high.z - 0.05f}, dark, faces::kAround);
  workshop.shapes.AddBox(low + kUp * kPlinth, {high.x, height, high.z}, counter.tints[0]);
  workshop.shapes.AddSolid(low, {high.x, height, high.z});
  // The nearest whole number of panels, then stretched to fit: widths of 1.4 and 2.1 give 2 and 3.
  // A very narrow counter would round to 0, which the division below cannot take, hence at least
  // 1.
  const int panels = std::max(1, static_cast<int>(std::round(counter.size.x / kPanelPitch)));
  const float pitch = counter.size.x / panels;
  for (int panel = 0; panel < panels; ++panel) {
    const Area bay{{low.x + panel * pitch, kPlinth + 0.03f},
                   {low.x + (panel + 1) * pitch, height - 0.03f}};
    // A dark panel with a smaller one in front leaves a border of 0.035. Steps of 0.004 keep them
    // off the counter and each other.
    workshop.shapes.AddPanel(bay.min + 0.045f, bay.max - 0.045f, high.z + 0.004f, dark);
    workshop.shapes.AddPanel(bay.min + 0.08f, bay.max - 0.08f, high.z + 0.008f, counter.tints[1]);
  }
}

/// Tints: body, panels, top.
void MakeCounter(Workshop& workshop, Piece& counter) {
  // Has no height, so the slab keeps its thickness of 0.04 while it juts out on all four sides.
  constexpr Vec3 kOverhang(0.02f, 0, 0.035f);
  const float underside = counter.size.y - 0.04f;
  AddCounterBase(workshop, counter, underside);
  workshop.AddBlock(counter.Low() - kOverhang + kUp * underside, counter.High() + kOverhang,
                    counter.tints[2]);
}

/// A counter under a glass case, which is a leaf so that it can be broken. Tints: body, panels,
/// velvet. Its first shelf is the velvet.
void MakeShowcase(Workshop& workshop, Piece& showcase) {
  constexpr float kCaseHeight = 0.25f;
  constexpr float kBar = 0.01f;
  constexpr Surface kGlass{.color = Rgb(0xD8F0F4, 0.08f), .gloss = 0.5f, .shading = Shading::Glass};
  // Where the counter ends and the case begins: 0.75 for a showcase 1 high.
  const float bed = showcase.size.y - kCaseHeight;
  AddCounterBase(workshop, showcase, bed);
  // Drawn in by half a bar's width, so the bars centred on this outline end flush with the
  // counter.
  const Area top = Area{OnPlan(showcase.Low()), OnPlan(showcase.High())}.Grown(-kBar);
  workshop.shapes.AddFloor(top.min, top.max, bed + 0.003f, showcase.tints[2]);
  // The second shelf is the top of the case.
  showcase.shelves = {bed + 0.003f, showcase.size.y};

  const Surface brass = workshop.Curved(kBrass).With(Occlusion::None);
  for (const WallSide side : kWallSides) {
    for (const float height : {bed + kBar, showcase.size.y - kBar}) {
      // The wall has no height of its own, being given one height twice; growing it by kBar makes
      // it a strip for the rail.
      const Bounds rail =
          SlabOn(top, side, WallOf(top, side, height, height).Grown(kBar), kBar, kBar);
      workshop.shapes.AddBox(rail.min, rail.max, brass);
    }
  }
  // Posts at both ends and in the middle, which is x = 0 in the piece's frame. They fit between
  // the lower rails and the upper.
  for (const float x : {top.min.x, 0.0f, top.max.x}) {
    for (const float z : {top.min.y, top.max.y}) {
      workshop.shapes.AddBox({x - kBar, bed + 2 * kBar, z - kBar},
                             {x + kBar, showcase.size.y - 2 * kBar, z + kBar}, brass,
                             faces::kAround);
    }
  }
  // Ends in the middle of the upper rails, so its edges are hidden in the brass.
  const Bounds glass = Extruded(top, bed, showcase.size.y - kBar);
  const int leaf =
      workshop.AddLeaf({.name = showcase.name + " glass", .kind = LeafKind::Pane, .solid = glass});
  // Just the front and the top are drawn, though the leaf's solid fills the whole case.
  workshop.ShapesOfLeaf(leaf).AddBox(glass.min, glass.max, kGlass, faces::kFront | faces::kTop);
}

}  // namespace

// Links a kind of furniture to its maker, with a size and tints. The tints go by position and the
// makers index them without a check, apart from the cupboard's third, so a list must be as long as
// its maker needs: three for a counter or showcase, one for a safe.
Makers CabinetMakers() {
  return {
      {"cupboard", {MakeCupboard, {1, 0.88f, 0.58f}, {"teal", "birch"}}},
      {"wardrobe", {MakeCupboard, {1.3f, 2.05f, 0.58f}, {"oak", "oak"}}},
      {"drawers", {MakeDrawers, {0.9f, 0.88f, 0.5f}, {"oak", "oak"}}},
      {"safe", {MakeSafe, {0.62f, 0.78f, 0.56f}, {"#4A6A60"}}},
      {"shelves", {MakeShelves, {1.1f, 1.85f, 0.36f}, {"walnut", "linen"}}},
      {"table", {MakeTable, {1.5f, 0.75f, 0.95f}, {"walnut planks", "trim"}}},
      {"counter", {MakeCounter, {1.4f, 1, 0.65f}, {"walnut", "pine", "linen"}}},
      {"showcase", {MakeShowcase, {2.1f, 1, 0.65f}, {"walnut", "pine", "wine"}}},
  };
}

}  // namespace morvane
