/*
 * Lays out each park district as two crossing paths with a square and fountain in the middle, four
 * furnished sides, a pond, and trees over what is left. The paths and the pond claim their ground
 * before the trees are scattered, which is what keeps trees off them. The four sides share one
 * routine that works in directions relative to the yaw it is given.
 */
#include "bake/city/planners.h"
#include "scenes/models/outdoors/palette.h"

namespace morvane {
namespace {

constexpr float kPathWidth = 4;
constexpr float kSquareSize = 20;
constexpr Vec2 kPondRadii{13, 7.5f};

/// Ankle deep within a stone rim, so that it can be waded.
void AddPond(SceneryBuilder& scenery) {
  const Surface shallows{.color = Rgb(0x7CC8D8), .gloss = 0.9f, .shading = Shading::CarPaint};
  // The profile is drawn as a circle of radius 1 and stretched here, so the rim's 1.05 becomes
  // 13.65 m along x and about 7.9 along z. Heights stay in metres.
  const auto oval = scenery.Scaled({kPondRadii.x, 1, kPondRadii.y});
  // Runs from the outer foot of the rim inwards. The water lies at 0.06, below the rim's 0.14, and
  // the extra ring at 0.5 lets its middle have another colour.
  scenery.AddLathe({},
                   {{1.05f, 0},
                    {1.04f, 0.14f},
                    {1, 0.14f},
                    {0.99f, 0.06f},
                    {0.9f, 0.06f},
                    {0.5f, 0.06f},
                    {0, 0.06f}},
                   scenery.ByLod(36, 24, 16),
                   {palette::kStone, palette::kStone, palette::kStone, shallows,
                    shallows.Colored(palette::kWater.color)});
  // Still in the stretched frame, so this unit square covers 26 by 15 m.
  scenery.AddMapMark(MapMark::Kind::Water, Vec2(-1), Vec2(1));
}

void LayPath(CityPlan& plan, const Area& area) {
  plan.ground.Paint(area, Cover::GardenPath);
  plan.Claim(area);
  plan.AddInPlace({[area](SceneryBuilder& scenery) {
    scenery.AddMapMark(MapMark::Kind::Path, area.min, area.max);
  }});
}

/// The path that leaves the square by `yaw`, and the hedge on that side of the park.
void FurnishQuarter(CityPlan& plan, const Props& props, const Area& park, float yaw) {
  // Rounding removes the small remainders of the turn, so for quarter turns the parts are exactly
  // 0, 1 or -1.
  const Vec2 outwards = glm::round(OnPlan(FromYaw(yaw) * kForward));
  const Vec2 across(outwards.y, -outwards.x);
  // The dot product picks the park's extent along the path. For a park of 80 by 60 and a path
  // along the second axis, reach is 30 and halfSide 40.
  const float reach = std::abs(glm::dot(park.Size(), outwards)) / 2;
  const float halfSide = std::abs(glm::dot(park.Size(), across)) / 2;
  const auto at = [&](float x, float z) { return park.Center() + across * x + outwards * z; };

  for (const float side : {-1.0f, 1.0f}) {
    const std::vector<float> hedges = BayMiddles(kPathWidth, halfSide - 1, Props::kHedgeLength);
    // Stretches the hedges to fill the side without gaps. A halfSide of 40 leaves 35 m, and if
    // four hedges share it the factor is 35 / 4 / 9, about 0.97.
    const float stretch = (halfSide - 1 - kPathWidth) / hedges.size() / Props::kHedgeLength;
    for (const float x : hedges) {
      plan.Stand(props.hedge, at(side * x, reach - 0.7f), yaw, {stretch, 1, 1});
    }
    plan.Stand(props.planter, at(side * (kPathWidth - 1), reach - 0.7f));
    plan.Stand(props.flowerBed, at(side * 6, kSquareSize / 2 + 1), yaw);

    // The two sides start with different pieces, so a bench looks across the path at a lamp.
    bool isBench = side > 0;
    for (const float z : BayMiddles(kSquareSize / 2 + 2, reach - 2, 9)) {
      plan.Stand(isBench ? props.bench : props.lamp, at(side * (kPathWidth / 2 + 0.4f), z),
                 yaw - 90 * side);
      isBench = !isBench;
    }
  }
  plan.Stand(props.bench, at(-5.5f, kSquareSize / 2 - 0.6f), yaw + 180);
  plan.Stand(props.parasol, at(7, 7), yaw + 45);
}

void LayOutPark(CityPlan& plan, const Props& props, const Area& park, int pondModel) {
  const Vec2 centre = park.Center();
  LayPath(plan, Area::Around(centre, {park.Size().x, kPathWidth}));
  LayPath(plan, Area::Around(centre, {kPathWidth, park.Size().y}));
  LayPath(plan, Area::Around(centre, Vec2(kSquareSize)));
  plan.Stand(props.fountain, centre);
  for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) FurnishQuarter(plan, props, park, yaw);

  // The pond lies towards the park's greater x and on a random side of the path across. In a park
  // of 100 by 80 it is 28 m and 20.8 m from the middle.
  const Vec2 pond = centre + park.Size() * Vec2(0.28f, plan.random.Chance(0.5f) ? 0.26f : -0.26f);
  plan.Stand(pondModel, pond);
  // Around takes full sizes, hence twice the radii.
  plan.Claim(Area::Around(pond, 2.0f * kPondRadii));

  for (const Vec2& point : ScatterOver(plan.random, park.Grown(-2), 9.5f)) {
    if (!plan.IsFree(Area::Around(point, Vec2(6)))) continue;
    if (plan.random.Chance(0.6f)) {
      Plant(plan, plan.random.Pick(props.trees), point, 1, 1.5f);
    } else {
      Plant(plan, props.shrub, point, 0.7f, 1.2f);
    }
  }
}

}  // namespace

void LayOutParks(CityPlan& plan, const Props& props) {
  // One pond model serves all the parks and is only stood in different places.
  const int pondModel = plan.AddModel({AddPond});
  for (const District& district : plan.layout.districts) {
    if (district.use == LandUse::Park) LayOutPark(plan, props, district.area, pondModel);
  }
}

}  // namespace morvane
