/*
 * Runs the entered city scene to check that people and cars can get about in it. Paths are asked
 * of the navigation meshes, while traffic and scripted drives are played through the session and
 * judged by the positions, impacts and poses that result. A test that plays more than one run
 * quits the session and enters the city again before each, so no run inherits what the last one
 * moved or switched off.
 */
#include "core/tags.h"
#include "platform/kits/crowd/traffic_driver.h"
#include "platform/kits/vehicle/vehicle_controller.h"
#include "platform/navigation/navigation.h"
#include "platform/scene/world.h"
#include "scenes/city/place_table.h"
#include "support/city_test.h"
#include "vehicles/traffic_cars.h"

namespace morvane {
namespace {

using GettingAboutTest = CityTest;

TEST_F(GettingAboutTest, EveryPlaceCanBeReachedOnFootAndByRoad) {
  EnterCity();
  const Navigation& navigation = Navigation::Get();
  const Vec3 start = Refs().newCarok->Position();
  const PlaceTable places = PlaceTable::Load();
  for (const Place& place : places.All()) {
    SCOPED_TRACE(place.id);
    const NavPath walk = navigation.Mesh(AgentSize::Person)->FindPath(start, place.Gate());
    EXPECT_TRUE(walk.isComplete);
    // Kept to the road area, the path may stop short of the gate, so its last corner is compared
    // with the gate below.
    const NavPath drive =
        navigation.Mesh(AgentSize::Car)->FindPath(start, place.Gate(), {MaskOf(kRoadArea)});
    ASSERT_TRUE(drive.isComplete);
    EXPECT_LT(glm::distance(drive.corners.back(), place.Gate()), 6);
  }
}

TEST_F(GettingAboutTest, TrafficKeepsMovingPastTheParkedCarAndLeavesItAlone) {
  constexpr float kInSight = 150;
  EnterCity();
  Play("wait 60");
  const Vec3 parked = Refs().newCarok->Position();
  // Cars far from the player may rest, but not the one that finds its own way.
  std::vector<Handle<Object>> cars{World::Get().Find<TrafficCars>()->Owner()};
  for (const TrafficDriver* driver : World::Get().All<TrafficDriver>()) {
    const bool isNear = glm::distance(driver->Owner().Position(), parked) < kInSight;
    if (isNear) cars.push_back(driver->Owner());
  }
  // The list already holds the owner of TrafficCars, so this takes at least four drivers in sight.
  ASSERT_GT(cars.size(), 4);
  for (int period = 0; period < 20; ++period) {
    // Totals start at zero each period, so a car that stalls for one cannot live on earlier
    // distance. More than 100 in 30 seconds means over 3.3 a second on average.
    std::vector<float> driven(cars.size());
    for (int second = 0; second < 30; ++second) {
      std::vector<Vec3> before;
      for (const Handle<Object> car : cars) before.push_back(car->Position());
      session.Wait(1);
      for (std::size_t index = 0; index < cars.size(); ++index) {
        driven[index] += glm::distance(cars[index]->Position(), before[index]);
      }
    }
    EXPECT_THAT(driven, testing::Each(testing::Gt(100)));
  }
  EXPECT_EQ(Refs().newCarok->Position(), parked);
}

TEST_F(GettingAboutTest, EachCarTurnsRoundAndTakesTheHillAndTheRampWithoutAScratch) {
  for (const int number : {kFirstCar, kTruck, kSportsCar}) {
    SCOPED_TRACE(number);
    session.Quit();
    EnterCity();
    // This is about the roads, not about who has the right of way.
    Level().ShowStreetLife(false);
    for (Object* police : World::Get().AllTagged(tags::kPoliceCar)) police->SetActive(false);
    // Two of them drive among the traffic, which comes back whenever he leaves a place.
    std::erase_if(Refs().TraficCars,
                  [](Handle<Object> group) { return group && group->HasTag(tags::kPoliceCar); });
    const Handle<Object> car = Refs().cars.at(number);
    // Added before the staging, so hits there count too. The failure is not fatal: the drive goes
    // on and later hits are reported as well.
    car->Get<VehicleController>().impacted.Add([](const Impact& impact) {
      ADD_FAILURE() << "hit " << impact.collision.object.Path() << " at " << impact.point.x << ", "
                    << impact.point.z;
    });
    Play(fmt::format("stage car {}\nstage at police", number));
    Play("drive miller\ndrive police\ndrive bank\ndrive underpass\ndrive dream_house\ndrive adam");
  }
}

TEST_F(GettingAboutTest, AWalkAndADriveEndExactlyAlikeForOneSeed) {
  const auto play = [&] {
    session.Quit();
    EnterCity();
    Play("walk jefferson\nstage car 0\ndrive miller");
    // Compared exactly and in order, so a different number of drivers fails as surely as a moved
    // one.
    std::vector<Mat4> poses{Refs().newCarok->WorldMatrix()};
    for (const TrafficDriver* driver : World::Get().All<TrafficDriver>()) {
      poses.push_back(driver->Owner().WorldMatrix());
    }
    return poses;
  };
  const std::vector<Mat4> first = play();
  EXPECT_TRUE(play() == first);
}

}  // namespace
}  // namespace morvane
