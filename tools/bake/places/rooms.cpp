/*
 * Makes one lit mesh for each room of a plan. BuildRooms first runs a RoomBuilder for each room,
 * in a workshop of its own, and gathers occluders from all of them while lights and views collect
 * in the shared `fittings`. Lighting starts once all rooms are built, because a room is shadowed
 * by the whole building and lit through open doorways from its neighbours. It runs in parallel,
 * and each job writes to its own mesh only.
 */
#include "bake/places/rooms.h"

#include <algorithm>

#include "bake/places/doors.h"
#include "bake/places/piece.h"
#include "bake/places/stairs.h"
#include "platform/scene/jobs.h"

namespace morvane {
namespace {

constexpr float kSkirtingHeight = 0.12f;
constexpr float kCasingWidth = 0.09f;
constexpr float kChequerTile = 0.45f;
constexpr float kWindowLightPerSquareMetre = 0.55f;
constexpr Vec3 kDaylight{0.98f, 0.95f, 0.92f};

/// Builds one room. Its half of each wall is its own, so that rooms can be drawn one by one.
class RoomBuilder {
 public:
  // Keeps references into the workshop and the plan, so both must outlive the builder.
  RoomBuilder(Workshop& workshop, const FloorPlan& plan, int index)
      : workshop_(workshop),
        shapes_(workshop.shapes),
        plan_(plan),
        index_(index),
        room_(plan.rooms[index]),
        trim_(workshop.swatches.Named("trim").With(Occlusion::Receives)) {}

  // A staircase opens the ceiling of the room it stands in and the floor of the room above. Each
  // of the two rooms cuts its own hole and builds its own part.
  void Build() {
    std::vector<Area> floorHoles;
    std::vector<Area> ceilingHoles;
    for (const PlanStairs& stairs : plan_.stairs) {
      if (stairs.room == index_) {
        AddFlight(workshop_, plan_, stairs);
        ceilingHoles.push_back(stairs.area);
      } else if (stairs.roomAbove == index_) {
        AddStairwell(workshop_, plan_, stairs);
        floorHoles.push_back(stairs.area);
      }
    }
    for (const Area& part : CutOut(room_.area, floorHoles)) AddFloor(part);
    for (const Area& part : CutOut(room_.area, ceilingHoles)) AddCeiling(part);
    for (const WallSide side : kWallSides) AddWall(side);
    // Distances in the plan run from the corner of the room's area, while furniture stands against
    // the inner faces of the walls, which lie further in.
    const Setting setting{room_.area.min, room_.Inside(), room_.floorLevel, room_.ceilingLevel};
    for (const DataNode& entry : room_.furniture) PlacePiece(workshop_, entry, setting);
  }

 private:
  void AddFloor(const Area& part) {
    // The floor takes half the slab's thickness, as AddCeiling does, so the rooms above and below
    // share a slab as neighbours share a wall.
    const Bounds slab = Extruded(part, room_.floorLevel - kSlabThickness / 2, room_.floorLevel);
    workshop_.AddFooting(slab.min, slab.max, room_.isBoarded);
    if (room_.floor.size() == 1) {
      shapes_.AddFloor(part.min, part.max, room_.floorLevel, room_.floor[0]);
      return;
    }
    // A hall gets larger tiles than a kitchen, which keeps their number down.
    const float tile = std::max(kChequerTile, glm::length(room_.area.Size()) / 22);
    // Tiles are counted from the room's corner, not the part's, so the pattern runs unbroken
    // around a stairwell. With tiles of 0.45, a part that starts 1.0 from the corner begins in
    // column 2, whose edge at 0.9 is clipped to 1.0 below.
    const Size2 first = glm::floor((part.min - room_.area.min) / tile);
    const Size2 end = glm::ceil((part.max - room_.area.min) / tile);
    for (int row = first.y; row < end.y; ++row) {
      for (int column = first.x; column < end.x; ++column) {
        const Vec2 corner = room_.area.min + Vec2(column, row) * tile;
        // Alternates between the first two surfaces, so a floor without exactly one surface needs
        // at least two.
        shapes_.AddFloor(part.ClosestPoint(corner), part.ClosestPoint(corner + tile),
                         room_.floorLevel, room_.floor[(row + column) % 2]);
      }
    }
  }

  void AddCeiling(const Area& part) {
    const Bounds slab = Extruded(part, room_.ceilingLevel, room_.ceilingLevel + kSlabThickness / 2);
    workshop_.AddBlock(slab.min, slab.max, workshop_.swatches.Named("ceiling"), faces::kBottom);
  }

  // All openings are cut from the visible face, but windows are not cut from the solid: one can
  // look through them, not walk through.
  void AddWall(WallSide side) {
    std::vector<Area> holes;
    std::vector<Area> gaps;
    for (const PlanOpening* opening : plan_.OpeningsIn(index_, side)) {
      holes.push_back(opening->hole);
      if (opening->kind != OpeningKind::Window) gaps.push_back(opening->hole);
      AddOpening(*opening, side);
    }
    const Area inside = room_.Inside();
    const Area wall = WallOf(inside, side, room_.floorLevel, room_.ceilingLevel);
    for (const Area& part : CutOut(wall, holes)) {
      AddWallFace(shapes_, inside, side, part, room_.walls[static_cast<int>(side)]);
    }
    // Reaches up through the slab, so the collider has no gap between storeys. It fills the wall
    // from its inner face to the room's edge; the other half belongs to whatever lies beyond.
    const Area solid =
        WallOf(room_.area, side, room_.floorLevel, room_.ceilingLevel + kSlabThickness);
    for (const Area& part : CutOut(solid, gaps)) {
      const Bounds slab = SlabOn(room_.area, side, part, kInnerFace, 0);
      workshop_.shapes.AddSolid(slab.min, slab.max);
    }

    // Changes the holes in place, so it must follow the cutting of the wall. The skirting now
    // stops at a door's casing, yet runs on below a window: a sill 0.9 above the floor grows down
    // to 0.81, well over 0.12.
    for (Area& hole : holes) hole = hole.Grown(kCasingWidth);
    const Area skirting{wall.min, {wall.max.x, wall.min.y + kSkirtingHeight}};
    for (const Area& part : CutOut(skirting, holes)) AddMoulding(side, part, 0.018f, faces::kTop);
    AddMoulding(side, {{wall.min.x, wall.max.y - 0.08f}, wall.max}, 0.02f, faces::kBottom);
  }

  // The box is centred on its stretch of wall, so it does not matter which way "along" runs in the
  // frame. The ends are not drawn.
  void AddMoulding(WallSide side, const Area& onWall, float depth, unsigned edge) {
    const auto frame = shapes_.At(PointOn(room_.Inside(), side, onWall.Center()), YawInwards(side));
    const Vec2 half = onWall.Size() / 2.0f;
    shapes_.AddBox({-half, 0}, {half, depth}, trim_, faces::kFront | edge);
  }

  void AddOpening(const PlanOpening& opening, WallSide side) {
    const auto atSill = shapes_.At(plan_.SillOf(opening), YawInwards(side));
    const bool leadsOut = opening.beyond == kOutOfDoors;
    // Between two rooms each lines the wall to its middle, at 0. An opening to the outside has no
    // room beyond, so this one lines it right through.
    AddCasing(opening, leadsOut ? -kOuterFace : 0);
    // Both rooms at an opening come this far, each for its own casing. The rest is made once, by
    // the room that the opening belongs to.
    if (opening.room != index_) return;

    if (opening.kind == OpeningKind::Window) AddGlazingBars(opening.hole.Size());
    if (opening.curtains) AddCurtains(opening);
    const bool letsLightIn = !opening.IsWalkedThrough() || opening.style == DoorStyle::Glazed;
    if (leadsOut && letsLightIn) AddDaylight(opening.hole.Size());
    // SourcesNear later uses these views to find which rooms share their light.
    workshop_.AddView({.bounds = SlabOn(room_.area, side, opening.hole, kInnerFace, kOuterFace),
                       .room = index_,
                       .beyond = opening.beyond,
                       .isSeenFromOutside = opening.kind != OpeningKind::Window,
                       .leaf = AddLeaves(workshop_, opening)});
  }

  /// Frames a hole, and lines it as far back as `depth`.
  void AddCasing(const PlanOpening& opening, float depth) {
    constexpr float kProud = kInnerFace + 0.02f;
    constexpr float kLap = 0.01f;
    const float half = opening.hole.Size().x / 2;
    // What stays open once the boards lap over the edges of the hole. There is no lap at the foot
    // of a doorway, so nothing crosses the threshold.
    const Area clear{{kLap - half, opening.IsWalkedThrough() ? 0 : kLap},
                     {half - kLap, opening.hole.Size().y - kLap}};
    // Only the lining reaches into the wall: a face that lay partly in it would be baked dark.
    const auto addBoard = [&](Vec2 from, Vec2 to, float front, unsigned lining) {
      shapes_.AddBox({from, kInnerFace}, {to, front}, trim_, faces::kMounted);
      // Clamping to `clear` flattens the lining into a sheet. For a hole 1.0 wide the left board
      // spans -0.59 to -0.49, and both of its ends clamp to -0.49, leaving the one face that looks
      // into the opening.
      shapes_.AddBox({clear.ClosestPoint(from), depth}, {clear.ClosestPoint(to), kInnerFace}, trim_,
                     lining);
    };
    const float outer = half + kCasingWidth;
    addBoard({-outer, 0}, {clear.min.x, clear.max.y}, kProud, faces::kRight);
    addBoard({clear.max.x, 0}, {outer, clear.max.y}, kProud, faces::kLeft);
    const float ledge = outer + 0.015f;
    addBoard({-ledge, clear.max.y}, {ledge, clear.max.y + kCasingWidth + 2 * kLap}, kProud + 0.005f,
             faces::kBottom);
    if (opening.IsWalkedThrough()) return;
    // The sill, for openings that are not walked through.
    addBoard({-ledge, -0.04f}, {ledge, kLap}, kProud + 0.05f, faces::kTop);
  }

  void AddGlazingBars(Vec2 size) {
    constexpr float kPaneWidth = 0.7f;
    constexpr float kBar = 0.022f;
    const Surface paint = workshop_.Curved(trim_);
    // A window 1.5 wide gets 1.5 / 0.7, rounded to 2 panes, and so 3 bars, at -0.728, 0 and 0.728.
    // The outer two end flush with the hole.
    const int panes = std::max(1, static_cast<int>(std::round(size.x / kPaneWidth)));
    for (int bar = 0; bar <= panes; ++bar) {
      const float x = (size.x - 2 * kBar) * (static_cast<float>(bar) / panes - 0.5f);
      shapes_.AddBox({x - kBar, 0, -0.02f}, {x + kBar, size.y, 0.02f}, paint, faces::kAround);
    }
    for (const float y : {kBar, size.y * 0.66f, size.y - kBar}) {
      shapes_.AddBox({-size.x / 2, y - kBar, -0.015f}, {size.x / 2, y + kBar, 0.015f}, paint,
                     faces::kAll & ~faces::kSides);
    }
  }

  void AddCurtains(const PlanOpening& window) {
    constexpr int kFolds = 9;
    constexpr float kWidth = 0.42f;
    constexpr float kHang = kInnerFace + 0.12f;
    const float half = window.hole.Size().x / 2;
    const float rod = window.hole.Size().y + 0.18f;
    // The frame's origin is at the sill, so this is negative for a raised window: with the sill
    // 0.9 above the floor it is -0.72, and the cloth ends 0.18 above the floor.
    const float hem = room_.floorLevel - window.hole.min.y + 0.18f;
    shapes_.AddTube({{{-half - 0.42f, rod, kHang}, 0.016f}, {{half + 0.42f, rod, kHang}, 0.016f}},
                    workshop_.Curved(workshop_.swatches.Named("espresso")).With(Occlusion::None));
    for (const float side : {-1, 1}) {
      const auto point = [&](int fold, float y) {
        // Odd folds come forward and even ones go back, which makes the zigzag. The cloth starts
        // 0.08 inside the opening and spreads outwards from there.
        return Vec3(side * (half - 0.08f + kWidth * fold / kFolds), y,
                    kHang + (fold % 2 ? 0.035f : -0.025f));
      };
      for (int fold = 0; fold < kFolds; ++fold) {
        shapes_.AddPolygon(
            {point(fold, hem), point(fold + 1, hem), point(fold + 1, rod), point(fold, rod)},
            kForward, workshop_.Curved(window.curtains->Shaded(fold % 2 ? 1 : 0.9f)));
      }
    }
  }

  // A glowing rectangle as large as the opening, its two axes given as half lengths. Power grows
  // with the area: 1 by 1.5 gives 0.825 times the daylight colour.
  void AddDaylight(Vec2 size) {
    workshop_.AddLight({.position = {0, size.y / 2, kInnerFace + 0.1f},
                        .power = kDaylight * size.x * size.y * kWindowLightPerSquareMetre,
                        .across = kRight * size.x / 2.0f,
                        .along = kUp * size.y / 2.0f,
                        .facing = kForward,
                        .softness = std::max(1.6f, size.x * size.y)});
  }

  Workshop& workshop_;
  ShapeBuilder& shapes_;
  const FloorPlan& plan_;
  int index_;
  const PlanRoom& room_;
  Surface trim_;
};

/// For a room in which the plan hangs no lamp.
void AddCeilingLights(Workshop& workshop, const PlanRoom& room) {
  constexpr float kPitch = 5.5f;
  // Rounds up, so lights are at most 5.5 apart: a room 12 by 5 gets 3 by 1, at 2, 6 and 10 along
  // its length.
  const Size2 count = glm::ceil(room.area.Size() / kPitch);
  for (int index = 0; index < count.x * count.y; ++index) {
    const Vec2 share = (Vec2(index % count.x, index / count.x) + 0.5f) / Vec2(count);
    HangPiece(workshop, "ceiling light",
              AtHeight(room.area.min + room.area.Size() * share, room.ceilingLevel));
  }
}

/// The room's own sources, and those of the rooms that it opens into.
std::vector<LightSource> SourcesNear(int room, const Fittings& fittings) {
  // Works on a copy, since the parallel jobs all read the same fittings.
  std::vector<LightSource> sources = fittings.lights;
  std::erase_if(sources, [&](const LightSource& source) {
    return source.room != room &&
           std::ranges::none_of(fittings.layout.views, [&](const ViewLayout& view) {
             // Light passes where no leaf closes the opening. The sorted pairs match whichever of
             // the two rooms owns it, and light goes no further than one opening.
             return view.leaf == kNoLeaf &&
                    std::minmax(view.room, view.beyond) == std::minmax(room, source.room);
           });
  });
  return sources;
}

/// Fine enough for the shadow of a chair in a small room; a bare or a large one needs less.
float TexelSizeOf(const PlanRoom& room) {
  constexpr float kFinest = 0.085f;
  constexpr float kTexelsAcross = 110;
  // A room 12 by 9 has a diagonal of 15, which gives 15 / 110 = 0.136; one 4 by 3 would get 0.045
  // and is held at 0.085.
  const float size = std::max(kFinest, glm::length(room.area.Size()) / kTexelsAcross);
  return room.furniture.empty() ? 4 * size : size;
}

}  // namespace

std::vector<NamedMesh> BuildRooms(const FloorPlan& plan, const Swatches& swatches,
                                  Fittings& fittings) {
  constexpr Vec3 kLightOnMovers{0.86f, 0.79f, 0.7f};
  std::vector<NamedMesh> meshes;
  std::vector<Triangle> occluders;
  for (int index = 0; index < std::ssize(plan.rooms); ++index) {
    const PlanRoom& room = plan.rooms[index];
    Workshop workshop(swatches, fittings, index);
    RoomBuilder(workshop, plan, index).Build();
    // Has to follow the furniture, which may bring a lamp, and precede shapes.Build(), which turns
    // all that was added into the mesh.
    if (!workshop.hasHangingLamp) AddCeilingLights(workshop, room);
    workshop.HandInSolids();
    // The position in `meshes` is the room's index in the plan; the lighting below relies on that.
    meshes.push_back({RoomMeshName(index), workshop.WithMeshes(workshop.shapes.Build())});
    std::ranges::copy(workshop.Occluders(), std::back_inserter(occluders));
    fittings.layout.rooms.push_back(
        {.name = room.name,
         .storey = room.storey,
         .bounds = Extruded(room.area, room.floorLevel - kSlabThickness / 2,
                            room.ceilingLevel + kSlabThickness / 2),
         .light = kLightOnMovers});
  }
  const TriangleTree building(std::move(occluders));
  ParallelFor(meshes.size(), [&](size_t index) {
    RoomLighter(building, SourcesNear(static_cast<int>(index), fittings))
        .Bake(meshes[index].data, TexelSizeOf(plan.rooms[index]));
  });
  return meshes;
}

void AddWallFace(ShapeBuilder& shapes, const Area& area, WallSide side, const Area& onWall,
                 const Surface& surface) {
  const auto corner = [&](float along, float up) { return PointOn(area, side, {along, up}); };
  shapes.AddPolygon({corner(onWall.min.x, onWall.min.y), corner(onWall.max.x, onWall.min.y),
                     corner(onWall.max.x, onWall.max.y), corner(onWall.min.x, onWall.max.y)},
                    -Outwards(side), surface);
}

}  // namespace morvane
