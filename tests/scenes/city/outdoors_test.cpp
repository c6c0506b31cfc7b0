/*
 * Builds the outdoors alone from the place and road tables, then probes its colliders with rays
 * and spheres. The tests sample roads, pavements and lots, follow the kerbs' height, and walk the
 * ground in strides to see that it has no open edge.
 */
#include "scenes/city/outdoors.h"

#include <glm/gtx/string_cast.hpp>
#include <set>

#include "core/layers.h"
#include "platform/physics/physics.h"
#include "platform/scene/object.h"
#include "scenes/city/underpass.h"
#include "support/engine_test.h"

namespace morvane {
namespace {

class OutdoorsTest : public EngineTest {
 protected:
  // Members are initialised before this body runs, so both tables are loaded by the time they are
  // used.
  OutdoorsTest() { Outdoors().Build(Underpass(places, roads)); }

  /// Expects ground of this name at the point, and nothing in the way above it.
  static void ExpectOpenGround(Vec3 point, std::string_view name, float clearance) {
    // Starts 2 above the point and ends 1 below it. A miss leaves only this helper, and the caller
    // goes on to its next point.
    const auto hit = Physics::Get().Raycast({point + kUp * 2.0f, -kUp}, 3);
    ASSERT_TRUE(hit) << glm::to_string(point);
    EXPECT_NEAR(hit->point.y, point.y, 0.04f) << glm::to_string(point);
    EXPECT_EQ(hit->collider->Owner().Name(), name) << glm::to_string(point);
    EXPECT_THAT(Physics::Get().OverlapSphere(point + kUp, clearance, {{layers::kDefault}}),
                testing::IsEmpty())
        << glm::to_string(point);
  }

  const PlaceTable places = PlaceTable::Load();
  const RoadNetwork roads = RoadNetwork::Load();
};

TEST_F(OutdoorsTest, EveryRoadPavementAndLotIsThereAndClear) {
  for (const Road& road : roads.Roads()) {
    for (float along = 0.3f; along < road.Length(); along += 1.7f) {
      for (const float toRight : {-4.0f, 0.1f, 4.0f}) {
        // Roads lie a kerb's height below the level that PointAt gives, pavements right at it.
        ExpectOpenGround(road.PointAt(along, toRight) - kUp * kKerbHeight, "Roads", 0.95f);
      }
      if (along < kLotDistance || along > road.Length() - kLotDistance) continue;
      for (const float toRight : {-8.6f, 8.6f}) {
        ExpectOpenGround(road.PointAt(along, toRight), "Pavements", 0.5f);
      }
    }
  }
  for (const Place& place : places.All()) {
    if (place.id == "underpass") continue;
    // Drawn in by 1, so that a sphere of 0.5 at a corner stays inside the lot.
    const Area lot = place.lot.Grown(-1);
    for (const Vec2& point : {lot.min, lot.max, OnPlan(place.position)}) {
      ExpectOpenGround(AtHeight(point, place.position.y), place.isLotPaved ? "Pavements" : "Lawns",
                       0.5f);
    }
  }
}

TEST_F(OutdoorsTest, KerbsAreRampsToTheTouch) {
  const Road& road = roads.NearestRoad({-400, 0, 29});
  // Near the junction the way across passes over the rounded corner.
  for (const float along : {7.3f, 30.3f}) {
    // Begins at road level. At most 0.02 of rise per 0.05 across allows a slope of 0.4, while a
    // sheer kerb higher than 0.02 would fail at one step.
    float lastHeight = -kKerbHeight;
    for (float toRight = 5.01f; toRight < 9; toRight += 0.05f) {
      const Ray down{road.PointAt(along, toRight) + kUp, -kUp};
      const float height = Physics::Get().Raycast(down, 2, {{layers::kGround}}).value().point.y;
      EXPECT_NEAR(height, lastHeight, 0.02f) << along << " " << toRight;
      lastHeight = height;
    }
    EXPECT_NEAR(lastHeight, 0, 0.001f);
  }
}

TEST_F(OutdoorsTest, NobodyCanWalkOffTheWorld) {
  constexpr float kStride = 5;
  std::set<std::tuple<int, int, int>> visited;
  std::vector<Vec3> waiting{{-400.3f, 0, 20.3f}};
  bool reachedBank = false;
  bool reachedUnderpass = false;
  while (!waiting.empty()) {
    const Vec3 here = waiting.back();
    waiting.pop_back();
    reachedBank |= places.Get("bank").lot.Contains(OnPlan(here));
    reachedUnderpass |= places.Get("underpass").lot.Contains(OnPlan(here));
    for (const Vec3& way : {kRight, -kRight, kForward, -kForward}) {
      const Vec3 waist = here + kUp;
      const Vec3 ahead = waist + way * kStride;
      if (Physics::Get().IsBlocked(waist, ahead, {{layers::kDefault}})) continue;
      // Starts 5 above the ground he stands on and reaches 15 below it, so slopes both ways are
      // found.
      const auto ground =
          Physics::Get().Raycast({ahead + kUp * 4.0f, -kUp}, 20, {{layers::kGround}});
      ASSERT_TRUE(ground) << glm::to_string(ahead);
      // Whole numbers name a spot, and the height keeps a street apart from a passage beneath it.
      // Without this record the walk would circle for ever.
      if (visited.emplace(ahead.x, ground->point.y, ahead.z).second) {
        waiting.push_back(ground->point);
      }
    }
  }
  // A walk shut in near its start would also find no edge, so it must have got this far.
  EXPECT_TRUE(reachedBank);
  EXPECT_TRUE(reachedUnderpass);
}

}  // namespace
}  // namespace morvane
