/*
 * Turns the outside of a plan file into a list of parts, each with a function that builds it
 * later, at a given level of detail. Openings and pieces are parts of their own, while walls,
 * blocks and roofs form a single one. Massing carries the heights through: rooms go in first, then
 * blocks in file order, so a block stands on what was listed before it and roofs find the final
 * tops. The parts refer to the FloorPlan, which must outlive them.
 */
#include "bake/places/outside.h"

#include <algorithm>

#include "bake/places/outer_walls.h"
#include "bake/places/piece.h"
#include "scenes/models/outdoors/facade.h"
#include "scenes/models/outdoors/roofs.h"

namespace morvane {
namespace {

constexpr float kBlockStoreyHeight = 3;

/// Storeys that have windows but no rooms, because nobody ever goes there.
struct Block {
  DataNode entry;
  Area area;
  float bottom = 0;
  float top = 0;
  int storeys = 0;
};

/// The tops of a building's rooms and blocks, on which more can be stacked.
class Massing {
 public:
  explicit Massing(const FloorPlan& plan) {
    // The slab counts too, which makes this the height at which OuterWall ends the room's wall.
    for (const PlanRoom& room : plan.rooms) Add(room.area, room.ceilingLevel + kSlabThickness);
  }

  void Add(const Area& area, float top) { tops_.emplace_back(area, top); }

  float TopOver(const Area& area) const {
    // Open ground gives 0. Otherwise the highest top wins, so a block that straddles tops of 3 and
    // 6 stands at 6.
    float highest = 0;
    for (const auto& [covered, top] : tops_) {
      if (covered.Overlaps(area)) highest = std::max(highest, top);
    }
    return highest;
  }

 private:
  std::vector<std::pair<Area, float>> tops_;
};

Block ReadBlock(const DataNode& entry, const Massing& massing) {
  entry.AllowOnly({"area", "storeys", "height", "facing", "window", "bay", "shutters", "balconies",
                   "flowers", "blank", "outside"});
  Block block{entry, ReadRectangle(entry["area"])};
  block.storeys = entry["storeys"].As<int>();
  // Has to be read before the block itself joins the massing. Two storeys of the usual 3, over a
  // top of 3.2, reach up to 9.2.
  block.bottom = massing.TopOver(block.area);
  block.top = block.bottom + block.storeys * entry.Or("height", kBlockStoreyHeight);
  return block;
}

void AddBlockWindows(Workshop& workshop, const Block& block, float width, bool isFront) {
  constexpr float kFlowerShare = 0.25f;
  const DataNode& entry = block.entry;
  WindowStyle style{.size = entry.Or("window", Vec2(1.15f, 1.65f))};
  style.isPlain = !isFront;
  style.shutters = workshop.swatches.ColourIfAny(entry, "shutters");
  const std::optional<Color> flowers = workshop.swatches.ColourIfAny(entry, "flowers");
  const std::vector<float> bays = BayMiddles(-width / 2, width / 2, entry.Or("bay", 2.7f));
  const float height = (block.top - block.bottom) / block.storeys;
  for (int storey = 0; storey < block.storeys; ++storey) {
    const float floor = block.bottom + storey * height;
    if (floor > 0) AddStringCourse(workshop.shapes, -width / 2, width / 2, floor);
    for (size_t bay = 0; bay < bays.size(); ++bay) {
      // Of the height left over, 60% goes below the window: one of 1.65 in a storey of 3 sits 0.81
      // above the floor, with 0.54 over it.
      const Vec2 sill(bays[bay], floor + (height - style.size.y) * 0.6f);
      // Balconies alternate from bay to bay and from storey to storey, on the front only. A window
      // that has one gets no flowers.
      const bool hasBalcony = isFront && entry.Or("balconies", false) && (bay + storey) % 2 == 0;
      const bool hasFlowers = !hasBalcony && ChanceAt(workshop.shapes, {sill, 0}) < kFlowerShare;
      style.flowers = hasFlowers ? flowers : std::nullopt;
      AddWindow(workshop.shapes, sill, style);
      if (hasBalcony) AddBalcony(workshop.shapes, sill - Vec2(0, 0.2f), style.size.x + 0.7f);
    }
  }
}

void AddBlock(Workshop& workshop, const Block& block) {
  SceneryBuilder& shapes = workshop.shapes;
  const Area outer = block.area.Grown(kOuterFace);
  const Surface facing = workshop.swatches.Read(block.entry["facing"]);
  const auto blank = block.entry.Or<std::vector<std::string>>("blank", {});
  shapes.AddSolid(AtHeight(outer.min, block.bottom), AtHeight(outer.max, block.top));
  for (const WallSide side : kWallSides) {
    const int axis = AxisAlong(side);
    const float width = outer.Size()[axis];
    // The frame lasts for one turn of the loop, so each side starts afresh from the building's
    // own. Its x is 0 at the middle of the wall, which the panel and the windows count on.
    const auto onWall =
        shapes.At(PointOn(outer, side, {outer.Center()[axis], 0}), YawOf(Outwards(side)));
    shapes.AddPanel({-width / 2, block.bottom}, {width / 2, block.top}, 0, facing, 2 * kWallCell);
    if (std::ranges::find(blank, NameOf(side)) != blank.end()) continue;
    AddBlockWindows(workshop, block, width, side == WallSide::Front);
  }
  const auto centred = shapes.At(AtHeight(outer.Center(), 0));
  AddCornerBoards(shapes, outer.Size(), block.bottom, block.top);
}

void AddCornices(ShapeBuilder& shapes, Vec2 size, float height) {
  for (const Side side : kAllSides) {
    const auto onWall = OnWall(shapes, size, side);
    const float half = WallWidth(size, side) / 2;
    // Those at the sides sit a hair lower, so that no two tops lie in one plane at the corners.
    const float drop = side == Side::Left || side == Side::Right ? 0.01f : 0;
    AddCornice(shapes, -half, half, height - drop);
  }
}

enum class RoofKind { Gable, SideGable, Hipped, Mansard, Flat };

void AddRoof(Workshop& workshop, const DataNode& entry, float eaves, const Surface& facing) {
  constexpr float kUsualPitch = 0.7f;
  entry.AllowOnly({"is", "area", "eaves", "rise", "tint", "facing", "cornice"});
  SceneryBuilder& shapes = workshop.shapes;
  const auto kind = entry["is"].OneOf<RoofKind>({{"gable", RoofKind::Gable},
                                                 {"side gable", RoofKind::SideGable},
                                                 {"hipped", RoofKind::Hipped},
                                                 {"mansard", RoofKind::Mansard},
                                                 {"flat", RoofKind::Flat}});
  const Area area = ReadRectangle(entry["area"]).Grown(kOuterFace);
  const bool isTurned = kind == RoofKind::SideGable;
  // A side gable is an ordinary gable in a frame turned by 90 degrees, so its width and depth are
  // swapped to cover the same ground.
  const Vec2 size = isTurned ? Vec2(area.Size().y, area.Size().x) : area.Size();
  // The usual rise follows from this: over an area of 8 by 10, a gable rises 8 / 2 * 0.7 = 2.8 and
  // a side gable 3.5. A hipped roof goes by its shorter side.
  const float span = kind == RoofKind::Hipped ? std::min(size.x, size.y) : size.x;
  const PitchedRoof roof{
      .size = size,
      .eaves = eaves,
      .rise = entry.Or("rise", kind == RoofKind::Flat ? 0.5f : span / 2 * kUsualPitch),
      .wall = entry.Has("facing") ? workshop.swatches.Read(entry["facing"]) : facing,
      .tiles = workshop.swatches.Read(entry, "tint", "slate slates")};

  const auto centred = shapes.At(AtHeight(area.Center(), 0), isTurned ? 90 : 0);
  if (entry.Or("cornice", false)) AddCornices(shapes, size, eaves);
  if (kind == RoofKind::Hipped) return AddHippedRoof(shapes, roof);
  if (kind == RoofKind::Mansard) return AddMansardRoof(shapes, size, eaves + 0.3f, roof.tiles);
  if (kind == RoofKind::Flat) return AddFlatRoof(shapes, size, eaves, roof.wall, roof.rise);
  AddGableRoof(shapes, roof);
}

void ListPieces(std::vector<OutsidePart>& parts, const std::vector<DataNode>& entries,
                const Setting& setting) {
  for (const DataNode& entry : entries) {
    // This runs after ListPieces has returned, so it holds its own copies of the entry and the
    // setting.
    parts.push_back({.build = [=](Workshop& workshop) { PlacePiece(workshop, entry, setting); },
                     .name = entry.Or<std::string>("name", "")});
  }
}

Setting Around(const Area& area) {
  return {.origin = area.min, .walls = area.Grown(kOuterFace), .isAround = true};
}

}  // namespace

std::vector<OutsidePart> ListOutsideParts(const DataNode& file, const FloorPlan& plan) {
  std::vector<OutsidePart> parts;
  for (const PlanOpening& opening : plan.openings) {
    if (opening.beyond != kOutOfDoors) continue;
    // The opening is an element of plan.openings, not a local of the loop, so the reference holds
    // for as long as the plan does. The file is copied.
    const auto build = [&plan, &opening, file](Workshop& workshop) {
      AddOpeningFromOutside(workshop, plan, opening,
                            workshop.swatches.ColourIfAny(file, "shutters"));
    };
    parts.push_back({.build = build, .castsShadow = false});
  }
  for (const PlanRoom& room : plan.rooms) ListPieces(parts, room.outside, Around(room.area));

  Massing massing(plan);
  std::vector<Block> blocks;
  for (const DataNode& entry : ItemsOf(file, "blocks")) {
    // The reference is good only until the next emplace_back, which may move the blocks, so it
    // must not be kept beyond this turn.
    const Block& block = blocks.emplace_back(ReadBlock(entry, massing));
    massing.Add(block.area, block.top);
    ListPieces(parts, ItemsOf(entry, "outside"), Around(block.area));
  }
  parts.push_back({[&plan, file, blocks, massing](Workshop& workshop) {
    AddOuterWalls(workshop, plan);
    for (const Block& block : blocks) AddBlock(workshop, block);
    // Gables and parapets carry on the topmost walls.
    const Surface facing = blocks.empty() ? plan.facings.at(plan.facings.size() - 1)
                                          : workshop.swatches.Read(blocks.back().entry["facing"]);
    // A roof that names no eaves rests on the highest top beneath its area. The massing was copied
    // after the last block went in, so blocks count as well as rooms.
    for (const DataNode& roof : file["roofs"].Items()) {
      AddRoof(workshop, roof, roof.Or("eaves", massing.TopOver(ReadRectangle(roof["area"]))),
              facing);
    }
  }});
  // These pieces belong to no room or block, so they get a default Setting instead of one from
  // Around.
  ListPieces(parts, ItemsOf(file, "lot"), {});
  return parts;
}

}  // namespace morvane
