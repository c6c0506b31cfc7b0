/*
 * Builds the street side of a building's rooms. For each side of a room it takes the wall, cuts
 * away what backs onto a neighbour, and gives each stretch left its facing, solids, corner boards
 * and plinth. Openings are dressed by a separate call, which works from the same kOuterFace, so
 * that frames and holes meet.
 */
#include "bake/places/outer_walls.h"

#include "scenes/models/outdoors/facade.h"

namespace morvane {
namespace {

constexpr float kWidestShutteredWindow = 1.9f;

/// One stretch of outer wall, and the frame in which the facade's parts are added to it.
class OuterWall {
 public:
  // Members are set in the order of their declaration, which matters here: frame_ moves the
  // builder onto the wall, and only then can sense_ read which way its x axis points. The frame's
  // x is 0 where the plan's coordinate along the wall is 0.
  OuterWall(Workshop& workshop, const FloorPlan& plan, int room, WallSide side)
      : shapes_(workshop.shapes),
        plan_(plan),
        index_(room),
        room_(plan.rooms[room]),
        side_(side),
        facing_(plan.facings[room_.storey]),
        frame_(shapes_.At(PointOn(room_.area.Grown(kOuterFace), side, {}), YawOf(Outwards(side)))),
        sense_(std::round(shapes_.Transform()[0][AxisAlong(side) == 0 ? 0 : 2])) {}

  void Build() {
    const float bottom = room_.storey == 0 ? 0 : room_.floorLevel;
    const float top = room_.ceilingLevel + kSlabThickness;
    std::vector<Area> shared;
    for (const PlanRoom& other : plan_.rooms) {
      // Rooms of this storey whose opposite edge lies on this wall's line, within kInnerFace, back
      // onto it. One further along the line is listed too, but overlaps nothing and so cuts
      // nothing out.
      const float gap = EdgeOf(other.area, Opposite(side_)) - EdgeOf(room_.area, side_);
      if (other.storey == room_.storey && std::abs(gap) < kInnerFace) {
        shared.push_back(WallOf(other.area, side_, bottom, top));
      }
    }
    for (const Area& stretch : CutOut(WallOf(room_.area, side_, bottom, top), shared)) {
      AddStretch(stretch);
    }
  }

 private:
  // With a sense of -1, a stretch from 2 to 5 turns into -2 to -5, so its ends have to be put in
  // order again, as -5 to -2.
  Area InFrame(const Area& onWall) const {
    return Area::Between(onWall.min * Vec2(sense_, 1), onWall.max * Vec2(sense_, 1));
  }

  /// Whether the building turns an outer corner there.
  bool EndsAt(float along) const {
    const Vec3 behind = PointOn(room_.area, side_, {along, 0}) - Outwards(side_) * kInnerFace;
    return plan_.RoomAt(room_.storey, OnPlan(behind)) == kOutOfDoors;
  }

  void AddStretch(Area stretch) {
    for (const auto& [end, way] : {std::pair{&stretch.min.x, -1}, {&stretch.max.x, 1}}) {
      // The point tried lies just past the end and just inside the wall's line. If no room is
      // there, the stretch is drawn out by kOuterFace to meet the wall round the corner.
      if (!EndsAt(*end + way * kInnerFace)) continue;
      *end += way * kOuterFace;
      // Two walls meet at a corner, so only those along the plan's first axis add the board, or it
      // would be there twice.
      if (AxisAlong(side_) == 0) AddCornerBoard(*end * sense_, stretch.min.y, stretch.max.y);
    }
    const Area wall = InFrame(stretch);
    std::vector<WallOpening> holes;
    std::vector<Area> gaps;
    for (const PlanOpening* opening : plan_.OpeningsIn(index_, side_)) {
      const Area hole = InFrame(opening->hole);
      if (!hole.Overlaps(wall)) continue;
      // From afar nobody looks for the sun on the floor, so a window is just stuck on.
      const bool isWindow = opening->kind == OpeningKind::Window;
      // Facing and solid differ: a window opens the facing at the near level only and leaves the
      // solid whole, while a door or shop window opens both at every level.
      if (!isWindow || shapes_.IsNear()) holes.push_back({hole.min, hole.max});
      if (!isWindow) gaps.push_back(hole);
    }
    AddWall(shapes_, wall.min, wall.max, facing_, holes, kOuterFace);
    for (const Area& part : CutOut(wall, gaps)) {
      shapes_.AddSolid({part.min, -kOuterFace}, {part.max, 0});
    }
    if (room_.storey == 0) AddPlinth(wall);
  }

  void AddCornerBoard(float x, float bottom, float top) {
    if (shapes_.IsFar()) return;
    const Surface paint = facing_.detail == Detail::Plain ? facing_.Shaded(0.85f) : palette::kTrim;
    shapes_.AddBox({x - 0.07f, bottom, -0.07f}, {x + 0.07f, top, 0.07f}, paint, faces::kAround);
  }

  void AddPlinth(const Area& wall) {
    constexpr float kLowestPlinth = 0.15f;
    if (room_.floorLevel < kLowestPlinth) return;
    shapes_.AddBox({wall.min, 0}, {wall.max.x, room_.floorLevel, 0.05f}, palette::kPlinth,
                   faces::kFront | faces::kTop);
  }

  SceneryBuilder& shapes_;
  const FloorPlan& plan_;
  int index_;
  const PlanRoom& room_;
  WallSide side_;
  Surface facing_;
  ShapeBuilder::Frame frame_;
  /// 1 if the frame's x runs the way of the plan's coordinate along the wall, or else -1.
  float sense_;
};

void AddShopWindowFrame(ShapeBuilder& shapes, Vec2 size, const Surface& paint) {
  constexpr float kWidestLight = 1.9f;
  constexpr float kMullion = 0.03f;
  AddDoorFrame(shapes, {}, size, paint);
  shapes.AddBox({-size.x / 2 - 0.16f, -0.1f, 0}, {size.x / 2 + 0.16f, 0, 0.13f}, paint,
                faces::kMounted);
  // A width of 4 needs three lights of at most 1.9, so it gets two mullions, at -0.67 and 0.67. A
  // width of 1.9 or less gets none.
  const int lights = static_cast<int>(std::ceil(size.x / kWidestLight));
  for (int mullion = 1; mullion < lights; ++mullion) {
    const float x = size.x * (static_cast<float>(mullion) / lights - 0.5f);
    shapes.AddBox({x - kMullion, 0, -0.07f}, {x + kMullion, size.y, 0}, paint, faces::kAround);
  }
}

}  // namespace

void AddOuterWalls(Workshop& workshop, const FloorPlan& plan) {
  for (int room = 0; room < std::ssize(plan.rooms); ++room) {
    for (const WallSide side : kWallSides) OuterWall(workshop, plan, room, side).Build();
  }
}

void AddOpeningFromOutside(Workshop& workshop, const FloorPlan& plan, const PlanOpening& opening,
                           std::optional<Color> shutters) {
  SceneryBuilder& shapes = workshop.shapes;
  const Vec3 outwards = Outwards(opening.side);
  const auto atSill = shapes.At(plan.SillOf(opening) + outwards * kOuterFace, YawOf(outwards));
  const Vec2 size = opening.hole.Size();
  if (opening.kind == OpeningKind::Window) {
    // This is the call's own copy, so a wide window loses its shutters without touching those of
    // the others.
    if (size.x > kWidestShutteredWindow) shutters.reset();
    AddWindow(shapes, {}, {.size = size, .shutters = shutters, .flowers = opening.flowers});
    return;
  }
  if (opening.kind == OpeningKind::ShopWindow) {
    AddShopWindowFrame(shapes, size, opening.paint.With(Occlusion::None));
  } else {
    AddDoorFrame(shapes, {}, size);
  }
  // Rooms are drawn only from close by. From further off a pane behind the leaf stands in for them.
  if (!shapes.IsNear())
    AddPane(shapes, {-size.x / 2, 0}, {size.x / 2, size.y}, -kOuterFace - 0.04f);
}

}  // namespace morvane
