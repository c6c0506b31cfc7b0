/*
 * Paints the ground of the city, furnishes the kerbs and cuts the finished ground into tiles.
 * Later paint covers earlier paint, so LayGround goes from districts to roads, lots and
 * carriageways, and marks the junctions last. It also claims the forecourts, which the furnishing
 * then avoids by asking for free pavement. The tiles' builders refer to the plan's ground, so it
 * must outlive them.
 */
#include <algorithm>

#include "bake/city/planners.h"
#include "scenes/models/outdoors/palette.h"

namespace morvane {
namespace {

/// From the middle of the road to the inner edge of the grass verge, and to lamps and trees.
constexpr float kVergeDistance = 7.5f;
constexpr float kFurnitureDistance = 6.85f;
/// Along a road from a junction's middle: crossings, stop lines, and where all else may begin.
constexpr float kCrossingFrom = 9.2f;
// Along an arm the crossing ends at 12, the stop line covers 13 to 13.35, and furniture starts at
// 14.5. These distances depend on one another, so moving one may need the others moved too.
constexpr float kCrossingTo = 12;
constexpr float kStopLineAt = 13;
constexpr float kJunctionClearance = 14.5f;

constexpr float kTileSize = 32;
constexpr float kViewDistance = 150;

/// A stretch of a road, between two distances along it and two to its right.
Area Stretch(const Road& road, Vec2 along, Vec2 toRight) {
  // Takes two opposite corners, in either order, and so fits only roads that run along an axis.
  return Area::Between(OnPlan(road.PointAt(along[0], toRight[0])),
                       OnPlan(road.PointAt(along[1], toRight[1])));
}

/// The pavement in front of a place's lot.
Area Forecourt(const Place& place) {
  // The lot's greatest z is its street side, and the strip reaches from there to the kerb.
  // Rounding brings the corners to whole metres after the turn.
  const Area lot = place.LocalLot();
  const auto toWorld = [&](float x, float z) {
    return glm::round(OnPlan(place.Transform() * Vec4(x, 0, z, 1)));
  };
  return Area::Between(toWorld(lot.min.x, lot.max.y),
                       toWorld(lot.max.x, lot.max.y + kLotDistance - kKerbDistance));
}

/// `side` is 1 for the road's right and -1 for its left.
LandUse UseBeside(const Layout& layout, const Road& road, float side) {
  // Looks at a single point, 1 m past the lot line halfway along the road, and lets it speak for
  // the whole side.
  return layout.UseAt(OnPlan(road.PointAt(road.Length() / 2, side * (kLotDistance + 1))));
}

bool IsLeafy(LandUse use) {
  return use == LandUse::Houses || use == LandUse::Park || use == LandUse::Woods;
}

void PaintDistrict(Ground& ground, const District& district) {
  constexpr float kPavedDepth = 24;
  // Leafy districts keep their ground unpainted here.
  if (IsLeafy(district.use)) return;
  ground.Paint(district.area, district.use == LandUse::Works ? Cover::Concrete : Cover::Paving);
  // A courtyard needs buildings on more than one front to enclose it.
  const bool hasCourtyard = district.fronts.size() > 1 && district.use != LandUse::Works;
  // Shops get 16 m of paving and the others 24. A shop district of 60 by 60 is left with a
  // courtyard of 28 by 28.
  const float depth = district.use == LandUse::Shops ? kPavedDepth * 2 / 3 : kPavedDepth;
  if (hasCourtyard) ground.Paint(district.area.Grown(-depth), Cover::Grass);
}

void PaintVerges(CityPlan& plan, const Road& road) {
  for (const float side : {-1.0f, 1.0f}) {
    if (!IsLeafy(UseBeside(plan.layout, road, side))) continue;
    // Ends 13.5 m from the junctions, so a road of 80 m has its verge from 13.5 to 66.5.
    const Vec2 along(kJunctionClearance - 1, road.Length() - kJunctionClearance + 1);
    plan.ground.Paint(Stretch(road, along, side * Vec2(kKerbDistance, kVergeDistance)),
                      Cover::Grass);
  }
}

/// A zebra crossing and a stop line on the arm that leaves a junction by `way`.
void MarkArm(Ground& ground, Vec3 junction, Vec3 way) {
  constexpr float kStripeWidth = 0.55f;
  // Only the start and the heading of this 1 m road matter, as the marks lie at distances beyond
  // its end.
  const Road arm{junction, junction + way};
  for (const float middle : BayMiddles(-5.25f, 5.25f, 1.05f)) {
    // Stripes of 0.55 at a pitch of 1.05 leave gaps of half a metre.
    const Vec2 across(middle - kStripeWidth / 2, middle + kStripeWidth / 2);
    ground.Mark(Stretch(arm, {kCrossingFrom, kCrossingTo}, across), palette::kRoadPaint);
  }
  // The line covers only the left half as seen when leaving the junction, which is the half of the
  // cars that arrive.
  ground.Mark(Stretch(arm, {kStopLineAt, kStopLineAt + 0.35f}, {-0.2f, -5.3f}),
              palette::kRoadPaint);
}

void ShapeJunction(Ground& ground, const RoadNetwork& roads, const Junction& junction) {
  std::vector<Vec3> arms;
  for (const int neighbour : junction.neighbours) {
    // Reduces the way to a neighbour to a unit step: 80 m along x becomes (1, 0, 0). This expects
    // neighbours in line along x or z, as a diagonal one would give two ones.
    arms.push_back(glm::sign(Flat(roads.Junctions()[neighbour].position - junction.position)));
  }
  for (const Vec3& arm : arms) {
    // Looks 12 m down the arm and takes a road whose far end lies below ground for a ramp.
    const bool leadsToRamp = roads.NearestRoad(junction.position + arm * kCrossingTo).to.y < 0;
    // Bends and dead ends, with two arms or fewer, get no crossing.
    if (arms.size() > 2 && !leadsToRamp) MarkArm(ground, junction.position, arm);
    for (const Vec3& other : arms) {
      // Asking for x from the first arm and z from the second lets a pair through in one order
      // only, so a corner is rounded once. A junction with arms to +x, -x and +z gets two round
      // corners.
      if (arm.x != 0 && other.z != 0) ground.RoundCorner(junction.position, {arm.x, other.z});
    }
  }
}

void MarkDrains(Ground& ground, const Road& road) {
  constexpr Surface kGrating{.color = Rgb(0x4C4A52), .detail = Detail::Siding};
  for (const float along : BayMiddles(0, road.Length(), 40)) {
    for (const float side : {-1.0f, 1.0f}) {
      ground.Mark(Stretch(road, {along, along + 0.8f}, side * Vec2(5.55f, 5.95f)), kGrating);
    }
  }
}

/// One side of a road, to be furnished along its kerb.
struct Kerbside {
  // The plan and the road are held by reference, so a Kerbside is for use during a call and not
  // for keeping.
  CityPlan& plan;
  const Road& road;
  float side;

  /// A free spot at or near this distance along the road, which it claims.
  std::optional<Vec2> Take(float along, float length) const {
    // Tries the wanted distance first, then further and further off. At 14 the spot is too near
    // the junction, so the next try at 16 is taken if it is free.
    for (const float shift : {0.0f, 2.0f, -2.0f, 3.5f, -3.5f}) {
      const float middle = along + shift;
      if (std::min(middle, road.Length() - middle) < kJunctionClearance) continue;
      // Covers the whole depth from kerb to verge edge, so nothing else can stand behind or before
      // the piece.
      const Area spot = Stretch(road, {middle - length / 2, middle + length / 2},
                                side * Vec2(kKerbDistance, kVergeDistance));
      if (!plan.IsPavementFree(spot)) continue;
      plan.ClaimPavement(spot);
      return OnPlan(road.PointAt(middle, side * kFurnitureDistance));
    }
    // Nothing has been claimed when no spot is found.
    return {};
  }

  /// Stands a model with its back to the traffic.
  void Stand(int model, float along, float length = 1.5f) const {
    const float yaw = YawOf(AtHeight(road.Heading(), 0)) + 90 * side;
    // A piece without a spot is left out quietly, so the number that stands may be smaller than
    // the number asked for.
    if (const auto spot = Take(along, length)) plan.Stand(model, *spot, yaw);
  }
};

void FurnishKerbside(const Kerbside& kerb, const Props& props) {
  constexpr float kSpacing = 11.5f;
  CityPlan& plan = kerb.plan;
  const LandUse use = UseBeside(plan.layout, kerb.road, kerb.side);
  const float length = kerb.road.Length();
  // Beside woods, street trees are planted only along roads without traffic.
  const bool hasTrees = use != LandUse::Works && (use != LandUse::Woods || !kerb.road.hasTraffic);

  // Lamps and trees take turns, and a lamp has a tree opposite.
  bool isLamp = kerb.side > 0;
  for (const float along : BayMiddles(kLotDistance, length - kLotDistance, kSpacing)) {
    // A lamp that finds no spot is not replaced by a tree.
    if (isLamp) {
      kerb.Stand(props.lamp, along);
    } else if (const auto spot = hasTrees ? kerb.Take(along, 3) : std::nullopt) {
      const float scale = IsLeafy(use) ? 0.92f : 0.8f;
      Plant(plan, plan.random.Pick(props.trees), *spot, scale, scale + 0.15f);
    }
    // Switches even if nothing was placed, which keeps the two sides of the road in step.
    isLamp = !isLamp;
  }
  // The returns from here on sort the uses: woods stop at lamps and trees, leafy streets add a
  // hydrant, works add a bin and perhaps a shelter, and the rest get everything.
  if (use == LandUse::Woods) return;

  // May fall near a junction, where Take refuses, so the pieces placed this way can be missing
  // from a street.
  const auto anywhere = [&] { return plan.random.Float(0, length); };
  // Twenty metres from opposite ends on the two sides, so that the hydrants do not face each other
  // unless the road is about 40 m long.
  kerb.Stand(props.hydrant, kerb.side > 0 ? 20 : length - 20);
  if (IsLeafy(use)) return;
  if (plan.random.Chance(0.3f)) kerb.Stand(props.busShelter, length / 2, 5);
  kerb.Stand(props.bin, anywhere());
  if (use == LandUse::Works) return;
  kerb.Stand(props.bench, anywhere(), 2.5f);
  for (int count = 0; count < 3; ++count) kerb.Stand(props.planter, anywhere());
}

void HangBunting(CityPlan& plan, const Props& props, const Road& road) {
  // Tells whether the street front here is in a shop district with no place's lot within 8 m.
  const auto hasShop = [&](float along, float side) {
    const Vec2 point = OnPlan(road.PointAt(along, side * (kLotDistance + 1)));
    const auto isNear = [&](const Place& place) { return place.lot.DistanceTo(point) < 8; };
    return plan.layout.UseAt(point) == LandUse::Shops &&
           std::ranges::none_of(plan.layout.places.All(), isNear);
  };
  for (const float along : BayMiddles(kLotDistance, road.Length() - kLotDistance, 24)) {
    // The bunting reaches from lot line to lot line, so both ends need a front to hang from.
    if (!hasShop(along, -1) || !hasShop(along, 1)) continue;
    plan.Stand(props.bunting, OnPlan(road.PointAt(along)), YawOf(AtHeight(road.Heading(), 0)));
  }
}

}  // namespace

void MarkCentreLine(Ground& ground, const Road& road) {
  constexpr Surface kYellow = palette::kRoadPaint.Colored(Rgb(0xF2D070));
  // Dashes of 2.6 m about every 5.5 m, kept between the stop lines of the two ends.
  for (const float middle : BayMiddles(kStopLineAt, road.Length() - kStopLineAt, 5.5f)) {
    ground.Mark(Stretch(road, {middle - 1.3f, middle + 1.3f}, {-0.09f, 0.09f}), kYellow);
  }
}

void LayGround(CityPlan& plan) {
  const Layout& layout = plan.layout;
  Ground& ground = plan.ground;
  for (const District& district : layout.districts) PaintDistrict(ground, district);

  // A copy, because the ramps are cut short below. The paving and the carriageways use it, while
  // the markings go by the layout's own roads.
  std::vector<Road> roads = layout.roads.Roads();
  for (Road& road : roads) {
    // Of the ramp only the mouth belongs to this ground.
    if (layout.IsRamp(road)) road.to = road.PointAt(kLotDistance);
    ground.Paint(road.Band(kLotDistance), Cover::Paving);
  }
  for (const Road& road : layout.roads.Roads()) {
    if (layout.IsRamp(road)) continue;
    PaintVerges(plan, road);
    MarkCentreLine(ground, road);
    MarkDrains(ground, road);
  }
  for (const Place& place : layout.places.All()) {
    // Places below ground have no lot on this surface.
    if (place.position.y < 0) continue;
    ground.Paint(place.lot, place.isLotPaved ? Cover::Paving : Cover::Grass);
    ground.Paint(Forecourt(place), Cover::Paving);
    // Keeps lamps, trees and benches from standing in front of a place.
    plan.ClaimPavement(Forecourt(place));
  }
  ground.PaintCarriageways(roads);
  // Comes after the paving and the carriageways, which would otherwise cover the cutting again.
  ground.Paint(layout.underpass.cutting, Cover::None);
  for (const Junction& junction : layout.roads.Junctions()) {
    ShapeJunction(ground, layout.roads, junction);
  }
}

void FurnishStreets(CityPlan& plan, const Props& props) {
  for (const Road& road : plan.layout.roads.Roads()) {
    if (plan.layout.IsRamp(road)) continue;
    for (const float side : {-1.0f, 1.0f}) FurnishKerbside({plan, road, side}, props);
    HangBunting(plan, props, road);
  }
}

void TileGround(CityPlan& plan) {
  // Starts from the first corner and grows to hold them all, so the boundary must not be empty.
  Area world{plan.layout.boundary.front(), plan.layout.boundary.front()};
  for (const Vec2& corner : plan.layout.boundary) {
    world = {glm::min(world.min, corner), glm::max(world.max, corner)};
  }
  for (const Area& tile : CutIntoTiles(world.Grown(kViewDistance), kTileSize)) {
    const float distance = plan.layout.DistanceOutside(tile.Center());
    // The tiles fill a rectangle, and those in its far corners are dropped.
    if (distance > kViewDistance) continue;
    // Tiles whose middle is less than 32 m outside the boundary get colliders and the nearest
    // detail. Those further out are only ever seen from a distance.
    const bool isWithinReach = distance < kTileSize;
    if (isWithinReach) plan.ground.AddColliders(plan.colliders, tile);

    // Wild ground is both unpainted and uneven, and makes do with a step of 3.2 instead of 2.3 in
    // the near model.
    const bool isWild = !plan.ground.IsPainted(tile) && !plan.ground.IsLevel(tile);
    const auto build = [&ground = plan.ground, tile, isWild](SceneryBuilder& scenery) {
      ground.AddTile(scenery, tile, scenery.ByLod(isWild ? 3.2f : 2.3f, 5.4f, 11.0f));
    };
    plan.AddInPlace({.build = build,
                     .reach = {.near = 26, .middle = 64, .far = kViewDistance},
                     .surroundings = SceneryModel::Surroundings::City,
                     .finest = isWithinReach ? Lod::Near : Lod::Far});
  }
}

}  // namespace morvane
