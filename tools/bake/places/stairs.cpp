/*
 * Builds a staircase in two parts: the flight as the lower room sees it, and the lined, railed
 * well in the floor of the room above. Both take their size and place from the same stair area of
 * the plan, so they meet without sharing any state. The flight is laid out in a local frame in
 * which +z climbs, while the well is built in the plan's own coordinates. One railing routine
 * serves both, sloping beside the steps and level round the well.
 */
#include "bake/places/stairs.h"

#include "bake/places/rooms.h"

namespace morvane {
namespace {

constexpr float kRiser = 0.19f;
constexpr float kRailHeight = 0.92f;
constexpr float kBalusterPitch = 0.16f;
constexpr float kRailInset = 0.04f;
constexpr float kPostHalf = 0.04f;
/// How far a post that meets a wall stands in it, so that no face of the post lies in the wall's.
constexpr float kPostInWall = 0.02f;

// Compares the same side of both areas, with a tolerance of 0.1, so a flight drawn a few
// centimetres off the wall still counts as standing against it and gets no railing there.
bool RunsAlongWall(const Area& area, const PlanRoom& room, WallSide side) {
  return std::abs(EdgeOf(area, side) - EdgeOf(room.Inside(), side)) < 0.1f;
}

/// A box laid along a line, which may slope.
ShapeBuilder::Frame Along(ShapeBuilder& shapes, Vec3 from, Vec3 to) {
  // The frame starts at `from` and its +z points at `to`, so a box from z = 0 to the distance
  // between them spans the line exactly.
  return shapes.Transformed(ComposeMatrix(from, LookRotation(to - from)));
}

void AddRailing(Workshop& workshop, Vec3 from, Vec3 to) {
  const Surface paint = workshop.Curved(workshop.swatches.Named("trim")).With(Occlusion::Receives);
  const Surface wood = workshop.Curved(workshop.swatches.Named("walnut")).With(Occlusion::Receives);
  // Rounding up keeps the gaps no wider than the pitch: 2.0 in plan gives 12.5, so 13 gaps of
  // about 0.154 and 14 uprights. The two ends must differ in plan, since the count is a divisor
  // below.
  const int gaps = static_cast<int>(std::ceil(glm::length(Flat(to - from)) / kBalusterPitch));
  for (int index = 0; index <= gaps; ++index) {
    const bool isPost = index == 0 || index == gaps;
    const float half = isPost ? kPostHalf : 0.014f;
    const Vec3 foot = glm::mix(from, to, static_cast<float>(index) / gaps);
    // On a slope an upright starts one riser below the line, so that it still reaches the tread
    // under it. The comparison is exact, so a level railing needs both ends at the very same
    // height.
    const float sunk = from.y == to.y ? 0 : kRiser;
    workshop.shapes.AddBox(foot - Vec3(half, sunk, half),
                           foot + Vec3(half, kRailHeight + (isPost ? 0.12f : 0), half), paint,
                           isPost ? faces::kStanding : faces::kAround);
  }
  // The sloping frame is opened after the uprights are placed, as they have to stay vertical.
  const auto onRail = Along(workshop.shapes, from + kUp * kRailHeight, to + kUp * kRailHeight);
  const float length = glm::distance(from, to);
  workshop.shapes.AddBox({-0.032f, -0.02f, 0}, {0.032f, 0.03f, length}, wood, faces::kAll, 1);
  // One long collider stands in for all the balusters, reaching 0.7 down from the rail's line.
  workshop.shapes.AddSolid({-0.03f, -0.7f, 0}, {0.03f, 0, length});
}

/// A point of the railing round a well, drawn back from the room's walls into the room.
Vec3 KeptInside(const PlanRoom& room, Vec3 point) {
  // The amount is 0.02 - 0.04 = -0.02, so the room shrinks by 0.02 on each side. A post centred on
  // that border, 0.04 to either side, ends 0.02 deep in the wall.
  const Area reach = room.Inside().Grown(kPostInWall - kPostHalf);
  return AtHeight(reach.ClosestPoint(OnPlan(point)), point.y);
}

}  // namespace

void AddFlight(Workshop& workshop, const FloorPlan& plan, const PlanStairs& stairs) {
  const PlanRoom& room = plan.rooms[stairs.room];
  const WallSide footSide = Opposite(stairs.risesTo);
  const int across = AxisAlong(footSide);
  const float half = stairs.area.Size()[across] / 2;
  // The foot's wall runs across the flight, so the other axis of the area is the one it climbs
  // along.
  const float run = stairs.area.Size()[1 - across];
  const float rise = plan.rooms[stairs.roomAbove].floorLevel - room.floorLevel;
  // The riser is adjusted to fit a whole number of steps: a rise of 3.0 gives 15.8, so 16 steps of
  // 0.1875 each. Without this the top step would miss the upper floor.
  const int steps = static_cast<int>(std::round(rise / kRiser));
  const Vec3 step(0, rise / steps, run / steps);

  // From here +z climbs.
  const auto atFoot = workshop.shapes.At(
      PointOn(stairs.area, footSide, {stairs.area.Center()[across], room.floorLevel}),
      YawInwards(footSide));
  const Surface paint = workshop.swatches.Named("trim");
  const Surface tread = workshop.swatches.Named("oak");
  for (int index = 0; index < steps; ++index) {
    // `back` holds the height of this tread and the z of its rear edge; `nose` is the z of its
    // front edge. With steps 0.19 high and 0.25 deep, index 2 has its top at 0.57 and runs from z
    // 0.5 to 0.75.
    const Vec3 back = step * (index + 1.0f);
    const float nose = back.z - step.z;
    // The body goes down to the floor and stops 0.03 short of the top, where the tread board
    // begins. Just the last step shows its far end, since the next step covers that of the others.
    workshop.shapes.AddBox({-half, 0, nose}, {half, back.y - 0.03f, back.z}, paint,
                           faces::kSides | (index == steps - 1 ? faces::kFront : 0));
    workshop.shapes.AddBox({-half, back.y - step.y, nose}, {half, back.y, nose}, paint,
                           faces::kBack);
    workshop.shapes.AddBox({-half, back.y - 0.03f, nose - 0.02f}, {half, back.y, back.z}, tread,
                           faces::kTop | faces::kBack | faces::kSides);
    workshop.AddFooting({-half, 0, nose}, {half, back.y, back.z}, workshop.IsIndoors());
  }
  for (const WallSide side : kWallSides) {
    // Sides parallel to the foot's are the two ends of the flight, where people get on and off;
    // the flanks remain, less those against a wall.
    if (AxisAlong(side) == across || RunsAlongWall(stairs.area, room, side)) continue;
    // Turning the side's outward direction into the flight's frame gives x = 1 or -1, which picks
    // the flank whichever way the stairs face.
    const float x = (FromYaw(-YawInwards(footSide)) * Outwards(side)).x * (half - kRailInset);
    // It ends where it meets the ceiling.
    const float reach = (room.ceilingLevel - room.floorLevel - kRailHeight) / step.y;
    AddRailing(workshop, {x, step.y, step.z / 2}, Vec3(x, step.y, step.z / 2) + step * reach);
  }
  // Feet glide up a ramp over the steps' noses.
  const Vec3 rampFoot(0, 0, -step.z);
  // Starting one step before the first riser makes the line touch each nose: at z = i * step.z it
  // is (i + 1) * step.y high, just the height of that tread. The box hangs below the line, so its
  // upper face is the walking surface.
  const Vec3 rampHead(0, rise, run - step.z);
  const auto onRamp = Along(workshop.shapes, rampFoot, rampHead);
  workshop.AddFooting({-half, -0.1f, 0}, {half, 0, glm::distance(rampFoot, rampHead)},
                      workshop.IsIndoors());
}

void AddStairwell(Workshop& workshop, const FloorPlan& plan, const PlanStairs& stairs) {
  const PlanRoom& room = plan.rooms[stairs.roomAbove];
  // The railing's line lies 0.04 outside the well, half a post's width, so the posts' inner faces
  // are flush with the edge of the hole.
  const Area rails = stairs.area.Grown(kRailInset);
  for (const WallSide side : kWallSides) {
    const Area edge = WallOf(stairs.area, side, room.floorLevel - kSlabThickness, room.floorLevel);
    AddWallFace(workshop.shapes, stairs.area, side, edge, workshop.swatches.Named("trim"));
    // All four sides are lined, but the one the stairs rise to stays open for stepping off.
    if (side == stairs.risesTo || RunsAlongWall(stairs.area, room, side)) continue;
    // With equal bottom and top this elevation is a mere line, whose min and max are the two ends
    // of the railing at floor level. Where the well touches a wall at x = 0, the end at -0.04 is
    // moved to 0.02.
    const Area line = WallOf(rails, side, room.floorLevel, room.floorLevel);
    AddRailing(workshop, KeptInside(room, PointOn(rails, side, line.min)),
               KeptInside(room, PointOn(rails, side, line.max)));
  }
  workshop.AddView(
      {.bounds = Extruded(stairs.area, room.floorLevel - kSlabThickness, room.floorLevel),
       .room = stairs.room,
       .beyond = stairs.roomAbove});
}

}  // namespace morvane
