/*
 * Registers the shared small models with the plan and keeps the index of each, so that the
 * planners can stand the same model many times. It also has the two helpers with which they
 * scatter points and plant on them. Both helpers draw from a random stream, so a change in the
 * number or order of draws alters what later calls get.
 */
#include "bake/city/props.h"

#include "scenes/models/outdoors/greenery.h"
#include "scenes/models/outdoors/palette.h"
#include "scenes/models/outdoors/street_furniture.h"

namespace morvane {
namespace {

constexpr LodReach kTreeReach{.near = 34, .middle = 66};
/// Small things are gone before they would dwindle into flickering specks.
constexpr LodReach kSmallReach{.near = 26, .middle = 55, .far = 85};

}  // namespace

Props::Props(CityPlan& plan) {
  int shape = 0;
  for (const Foliage& foliage : {kSummerLeaves, kSpringLeaves, kSummerLeaves, kBlossom,
                                 kSpringLeaves, kSummerLeaves, kAutumnLeaves}) {
    // The count goes up as the builder is made, not as it runs, so each tree keeps its own shape
    // from 0 to 6. Leaves listed more than once come up more often: three of the seven trees have
    // summer leaves, in shapes 0, 2 and 5.
    const auto build = [foliage, shape = shape++](SceneryBuilder& scenery) {
      AddTree(scenery, {}, foliage, 1, shape);
    };
    trees.push_back(plan.AddModel({build, kTreeReach}));
  }
  conifer = plan.AddModel({[](SceneryBuilder& scenery) { AddConifer(scenery, {}); }, kTreeReach});
  // Centred on the origin and kHedgeLength long, which the parks rely on when they work out how
  // far to stretch it.
  hedge = plan.AddModel({[](SceneryBuilder& scenery) {
    AddHedge(scenery, {-kHedgeLength / 2, 0}, {kHedgeLength / 2, 0});
  }});
  lamp = plan.AddModel({AddStreetLamp, {.far = 110}});
  busShelter = plan.AddModel({AddBusShelter});
  fountain = plan.AddModel({AddFountain});
  // Spans the street from one lot line to the other.
  bunting = plan.AddModel({[](SceneryBuilder& scenery) { AddBunting(scenery, 2 * kLotDistance); }});

  const auto addSmall = [&](std::function<void(SceneryBuilder&)> build) {
    return plan.AddModel({std::move(build), kSmallReach});
  };
  shrub = addSmall([](SceneryBuilder& scenery) { AddBush(scenery, {}, 1); });
  flowerBed =
      addSmall([](SceneryBuilder& scenery) { AddFlowerBed(scenery, {-2.8f, -1}, {2.8f, 1}); });
  planter =
      addSmall([](SceneryBuilder& scenery) { AddPlanter(scenery, {}, palette::kPinkFlowers); });
  hydrant = addSmall(AddHydrant);
  bin = addSmall([](SceneryBuilder& scenery) { AddBin(scenery, Rgb(0x2F6A58)); });
  bench = addSmall(AddBench);
  parasol = addSmall([](SceneryBuilder& scenery) { AddParasolTable(scenery, Rgb(0xE0503C)); });
}

void Plant(CityPlan& plan, int model, Vec2 point, float leastScale, float greatestScale) {
  // Drawn in a statement of its own, which fixes the order of the two draws.
  const float yaw = plan.random.Float(0, 360);
  plan.Stand(model, point, yaw, Vec3(plan.random.Float(leastScale, greatestScale)));
}

std::vector<Vec2> ScatterOver(RandomStream& random, const Area& area, float spacing) {
  constexpr float kStray = 0.34f;
  std::vector<Vec2> points;
  // One point for each cell, moved by at most 0.34 of the cell from its middle. In cells of 9.5 m
  // that is 3.23 m, so neighbours stay at least 0.32 of a cell, or 3.04 m, apart.
  for (const Area& cell : CutIntoTiles(area, spacing)) {
    const Vec2 stray{random.Float(-kStray, kStray), random.Float(-kStray, kStray)};
    points.push_back(cell.Center() + cell.Size() * stray);
  }
  return points;
}

}  // namespace morvane
