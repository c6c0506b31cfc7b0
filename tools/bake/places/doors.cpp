/*
 * Builds what fills an opening from boards and panes, and registers each moving or breakable piece
 * with the workshop as a leaf that has its own solid. AddLeaves chooses the builder by the kind of
 * opening; arches and plain windows get nothing. A door leaf has its origin at its hinge, and its
 * style is drawn as if it ran from there towards +x, then mirrored if it runs the other way. A
 * leaf's index is returned only for a gate or a single door that is not glazed.
 */
#include "bake/places/doors.h"

namespace morvane {
namespace {

constexpr float kHalfThickness = 0.022f;
constexpr float kSwing = 92;
constexpr float kWidestSingleDoor = 1.4f;
constexpr float kClearance = 0.012f;
constexpr Surface kGlass{.color = Rgb(0xA8D0E4, 0.14f), .gloss = 0.6f, .shading = Shading::Glass};
constexpr Surface kBrass{.color = Rgb(0xD8A840)};
constexpr Surface kSteel{.color = Rgb(0xB8BEC6)};

// The board is centred on the leaf's plane, so a detail with a larger half thickness stands out
// equally on both faces.
void AddBoard(ShapeBuilder& shapes, const Area& face, float halfThickness, const Surface& paint) {
  shapes.AddBox({face.min, -halfThickness}, {face.max, halfThickness}, paint);
}

void AddPanelledLeaf(ShapeBuilder& shapes, Vec2 size, const Surface& paint) {
  constexpr float kStile = 0.13f;
  constexpr float kMuntin = 0.04f;
  std::vector<Area> panels;
  // Two columns of panels: a leaf 0.9 wide has them at 0.13 to 0.41 and 0.49 to 0.77, with 0.08 of
  // timber between.
  for (const Vec2& across :
       {Vec2(kStile, size.x / 2 - kMuntin), {size.x / 2 + kMuntin, size.x - kStile}}) {
    panels.push_back({{across[0], 0.22f}, {across[1], 0.88f}});
    panels.push_back({{across[0], 1.06f}, {across[1], size.y - 0.15f}});
  }
  for (const Area& timber : CutOut({{}, size}, panels)) {
    AddBoard(shapes, timber, kHalfThickness, paint);
  }
  // One thin sheet spans the whole leaf but shows only through the holes, 0.014 behind the face of
  // the timber.
  shapes.AddBox({0, 0, -0.008f}, {size, 0.008f}, paint.Shaded(0.86f), faces::kFront | faces::kBack);
}

void AddGlazedLeaf(ShapeBuilder& shapes, Vec2 size, const Surface& paint) {
  const Area light{{0.12f, 0.45f}, size - 0.12f};
  for (const Area& timber : CutOut({{}, size}, {&light, 1})) {
    AddBoard(shapes, timber, kHalfThickness, paint);
  }
  shapes.AddPanel(light.min, light.max, 0, kGlass);
}

void AddSteelLeaf(ShapeBuilder& shapes, Vec2 size, const Surface& paint) {
  AddBoard(shapes, {{}, size}, kHalfThickness, paint);
  AddBoard(shapes, {{0.04f, 0.04f}, {size.x - 0.04f, 0.3f}}, kHalfThickness + 0.003f, kSteel);
  AddBoard(shapes, Area::Around({size.x / 2, 1.62f}, {0.32f, 0.09f}), kHalfThickness + 0.008f,
           paint.Shaded(0.45f));
}

void AddHandle(ShapeBuilder& shapes, float width, const Surface& metal) {
  // Measured from the free edge; the levers point from here back towards the hinge.
  const float spindle = width - 0.07f;
  AddBoard(shapes, Area::Around({spindle, 0.98f}, {0.05f, 0.18f}), kHalfThickness + 0.008f, metal);
  for (const float side : {-1, 1}) {
    shapes.AddBox({spindle - 0.13f, 1, side * 0.055f}, {spindle + 0.012f, 1.025f, side * 0.075f},
                  metal);
  }
  // Reaches 0.056 from the middle, just past the levers' near side at 0.055, and so joins them to
  // the plate.
  AddBoard(shapes, Area::Around({spindle, 1.012f}, Vec2(0.02f)), 0.056f, metal);
}

/// `reach` runs from the hinge to the free edge.
int AddDoorLeaf(Workshop& workshop, const PlanOpening& door, std::string name, float hinge,
                float reach) {
  const Vec2 size(std::abs(reach), door.hole.Size().y - kClearance);
  // `reach` may be negative, so the corners have to be put in order.
  const Area face = Area::Between({}, {reach, size.y});
  const auto atHinge = workshop.shapes.At({hinge, 0, 0});
  const int leaf =
      workshop.AddLeaf({.name = std::move(name),
                        .swing = std::copysign(kSwing, -reach),
                        .solid = {{face.min, -kHalfThickness}, {face.max, kHalfThickness}},
                        .startsOpen = door.startsOpen});
  ShapeBuilder& shapes = workshop.ShapesOfLeaf(leaf);
  // The functions that draw a leaf know only a hinge at 0 and a free edge at +width.
  const auto mirrored = shapes.Scaled({glm::sign(reach), 1, 1});
  if (door.style == DoorStyle::Panelled) AddPanelledLeaf(shapes, size, door.paint);
  if (door.style == DoorStyle::Glazed) AddGlazedLeaf(shapes, size, door.paint);
  if (door.style == DoorStyle::Steel) AddSteelLeaf(shapes, size, door.paint);
  AddHandle(shapes, size.x, door.style == DoorStyle::Steel ? kSteel : kBrass);
  return leaf;
}

int AddDoor(Workshop& workshop, const PlanOpening& door) {
  // A hole 1 wide gives 0.488, so a single leaf hinged at 0.488 reaches -0.976. In a pair, each
  // leaf reaches from its own side to the middle.
  const float half = door.hole.Size().x / 2 - kClearance;
  if (door.hole.Size().x > kWidestSingleDoor) {
    AddDoorLeaf(workshop, door, door.name + " left", half, -half);
    AddDoorLeaf(workshop, door, door.name + " right", -half, half);
    return kNoLeaf;
  }
  const float hinge = door.isHingedLeft ? half : -half;
  const int leaf = AddDoorLeaf(workshop, door, door.name, hinge, -2 * hinge);
  return door.style == DoorStyle::Glazed ? kNoLeaf : leaf;
}

/// A sectional door that rises into the wall above it.
int AddGate(Workshop& workshop, const PlanOpening& gate) {
  constexpr int kSections = 7;
  const Vec2 size = gate.hole.Size();
  const Area face{{-size.x / 2, 0}, {size.x / 2, size.y}};
  const int leaf =
      workshop.AddLeaf({.name = gate.name,
                        .kind = LeafKind::Gate,
                        .slide = kUp * (size.y - 0.2f),
                        .solid = {{face.min, -kHalfThickness}, {face.max, kHalfThickness}},
                        .startsOpen = gate.startsOpen});
  ShapeBuilder& shapes = workshop.ShapesOfLeaf(leaf);
  // A thinner, darker sheet behind the sections, seen through the gaps of 0.03 between them.
  AddBoard(shapes, face, kHalfThickness / 2, gate.paint.Shaded(0.6f));
  const float pitch = size.y / kSections;
  for (int section = 0; section < kSections; ++section) {
    AddBoard(shapes, {{face.min.x, section * pitch}, {face.max.x, (section + 1) * pitch - 0.03f}},
             kHalfThickness, gate.paint);
  }
  AddBoard(shapes, Area::Around({0, 0.7f}, {0.35f, 0.05f}), 0.06f, kSteel);
  return leaf;
}

void AddShopGlass(Workshop& workshop, const PlanOpening& window) {
  const Vec2 size = window.hole.Size();
  const Area face{{-size.x / 2, 0}, {size.x / 2, size.y}};
  const int leaf =
      workshop.AddLeaf({.name = window.name,
                        .kind = LeafKind::Pane,
                        .solid = {{face.min, -kHalfThickness}, {face.max, kHalfThickness}}});
  workshop.ShapesOfLeaf(leaf).AddPanel(face.min, face.max, 0, kGlass);
}

}  // namespace

int AddLeaves(Workshop& workshop, const PlanOpening& opening) {
  if (opening.kind == OpeningKind::Door) return AddDoor(workshop, opening);
  if (opening.kind == OpeningKind::Gate) return AddGate(workshop, opening);
  if (opening.kind == OpeningKind::ShopWindow) AddShopGlass(workshop, opening);
  return kNoLeaf;
}

}  // namespace morvane
