/*
 * Closes the city off with a wall along its boundary, then scatters trees and shrubs over the
 * woods inside and beyond it. The wall comes first, because it claims its ground and the planting
 * skips claimed spots. The wall's builders read the heights through a reference into the plan, so
 * the plan's layout must outlive them.
 */
#include "bake/city/planners.h"
#include "scenes/city/city_map.h"
#include "scenes/models/outdoors/fences.h"

namespace morvane {
namespace {

constexpr float kWallHeight = 2.3f;
constexpr float kWallHalfThickness = 0.3f;
/// The wall's collider reaches this high, against cars that take off.
constexpr float kBarrierHeight = 12;
constexpr float kBayLength = 5;
constexpr float kPieceLength = 30;

/// The woods thin out beyond the wall, where the trees in front hide the rest.
constexpr float kDenseWoodsDepth = 32;
constexpr float kWoodsDepth = 100;

/// One bay of the wall, level on top, and the pier at its start.
void AddWallBay(SceneryBuilder& scenery, const Layout& layout, Vec2 from, Vec2 to) {
  // Both ends share one bottom and one top, so the bay stays level on a slope. With the ground at
  // 4 and 5 m the wall runs from 3 to 7.3, sunk 1 m below the lower end so that no gap opens.
  const float low = std::min(layout.HeightAt(from), layout.HeightAt(to)) - 1;
  const float top = std::max(layout.HeightAt(from), layout.HeightAt(to)) + kWallHeight;
  const float length = glm::distance(from, to);
  const Surface masonry = palette::kPlinth.With(Occlusion::Casts);
  const Surface coping = palette::kStone.With(Occlusion::None);
  const auto along = AlongLine(scenery, from, to);
  scenery.AddSolid({0, low, -kWallHalfThickness},
                   {length, top + kBarrierHeight, kWallHalfThickness});
  scenery.AddBox({0, low, -kWallHalfThickness}, {length, top, kWallHalfThickness}, masonry,
                 faces::kAround);
  scenery.AddBox({0, top, -0.38f}, {length, top + 0.14f, 0.38f}, coping, faces::kStanding);
  // From afar the piers are left out, and the wall and its coping carry the outline alone.
  if (scenery.IsFar()) return;
  scenery.AddBox({-0.42f, low, -0.42f}, {0.42f, top + 0.35f, 0.42f}, masonry.Shaded(1.08f),
                 faces::kAround);
  scenery.AddBox({-0.5f, top + 0.35f, -0.5f}, {0.5f, top + 0.5f, 0.5f}, coping);
}

void BuildWall(CityPlan& plan, Vec2 from, Vec2 to) {
  // An area is aligned to the axes, so this holds the edge as a line only if the edge runs along x
  // or z. A slanting one would turn into a rectangle.
  const Area line = Area::Between(from, to);
  plan.Claim(line.Grown(kWallHalfThickness));
  for (const Area& piece : CutIntoTiles(line, kPieceLength)) {
    // The piece is a loop variable and is copied, while the layout is only referred to.
    const auto build = [&layout = plan.layout, piece](SceneryBuilder& scenery) {
      for (const Area& bay : CutIntoTiles(piece, kBayLength)) {
        AddWallBay(scenery, layout, bay.min, bay.max);
      }
    };
    plan.AddInPlace({.build = build,
                     .surroundings = SceneryModel::Surroundings::Nothing,
                     .finest = Lod::Middle});
  }
}

void PlantWoods(CityPlan& plan, const Props& props) {
  constexpr float kSpacing = 9.5f;
  constexpr float kTrunkRoom = 4.5f;
  for (const Vec2& point : ScatterOver(plan.random, kCityMapArea.Grown(kWoodsDepth), kSpacing)) {
    const float outside = plan.layout.DistanceOutside(point);
    // The scattered area is a rectangle grown by the depth of the woods, so its corners can lie
    // further out than that.
    if (outside > kWoodsDepth || plan.layout.UseAt(point) != LandUse::Woods) continue;
    if (!plan.random.Chance(outside < kDenseWoodsDepth ? 0.85f : 0.3f)) continue;
    if (!plan.IsFree(Area::Around(point, Vec2(kTrunkRoom)))) continue;
    const Vec2 beside = point + kTrunkRoom * 0.7f;
    // Shrubs go only inside the wall. The spot is 3.15 m away on both axes, and its own room is
    // checked.
    if (outside == 0 && plan.random.Chance(0.4f) && plan.IsFree(Area::Around(beside, Vec2(3)))) {
      Plant(plan, props.shrub, beside, 0.8f, 1.5f);
    }
    if (plan.random.Chance(0.66f)) {
      Plant(plan, props.conifer, point, 1, 1.7f);
    } else {
      Plant(plan, plan.random.Pick(props.trees), point, 1.1f, 1.7f);
    }
  }
}

}  // namespace

void CloseOutskirts(CityPlan& plan, const Props& props) {
  const std::vector<Vec2>& corners = plan.layout.boundary;
  for (size_t index = 0; index < corners.size(); ++index) {
    // The remainder joins the last corner back to the first, which closes the ring.
    BuildWall(plan, corners[index], corners[(index + 1) % corners.size()]);
  }
  PlantWoods(plan, props);
}

}  // namespace morvane
