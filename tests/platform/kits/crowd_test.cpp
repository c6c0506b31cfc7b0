/*
 * Lets drivers and walkers follow a closed track among kinematic boxes and checks where they end
 * up, how fast they go and that no two bodies touch. The fixture places bodies by their distance
 * along the track, adds a follower where one is wanted, and then steps the world in slices of a
 * tenth of a second with an overlap check after each. Bodies must exist before a run begins,
 * because the list to check is taken once at its start.
 */
#include <functional>

#include "platform/kits/crowd/crowd_walker.h"
#include "platform/kits/crowd/traffic_driver.h"
#include "platform/render/camera.h"
#include "support/yard_test.h"

namespace morvane {
namespace {

constexpr Layer kMovers{10};
constexpr Vec3 kCarSize{1.9f, 1.4f, 4.5f};
constexpr Vec3 kPersonSize{0.5f, 1.8f, 0.4f};

class CrowdTest : public YardTest {
 protected:
  // The object's origin lies at the foot of the body: the collider is raised by half its height,
  // so a position on the track means standing on the ground there.
  Object& Body(float along, Vec3 size) {
    Object& object = Create("body");
    object.SetLayer(kMovers);
    object.SetPose(track->PointAt(along), LookRotation(track->HeadingAt(along, 1)));
    object.Add<BoxCollider>(size, kUp * size.y / 2.0f);
    object.Add<Rigidbody>(Motion::Kinematic);
    return object;
  }

  // A different way changes the route but not the starting point, which is still measured along
  // the fixture's own track.
  template <class Follower>
  Follower& Add(float along, Vec3 size, TrackPtr way = nullptr) {
    Follower& follower = Body(along, size).Add<Follower>(way ? way : track);
    follower.obstacleLayers = {kMovers};
    return follower;
  }

  /// Fails as soon as two bodies overlap.
  void RunApart(float seconds, const std::function<void()>& eachStep = {}) {
    // A failed assertion leaves just this helper, so the test that called it goes on to its next
    // line.
    const std::vector<Rigidbody*> bodies = World::Get().All<Rigidbody>();
    for (float elapsed = 0; elapsed < seconds; elapsed += 0.1f) {
      RunFrames(6);
      if (eachStep) eachStep();
      for (const Rigidbody* body : bodies) {
        const Object& object = body->Owner();
        const BoxForm& own = object.Get<BoxCollider>().Box();
        // The collider's box is in the object's own space and has to be carried into the world
        // before the query. The object itself is left out, or it would always be found.
        const BoxForm box{own.size, object.PointToWorld(own.center), object.Rotation()};
        ASSERT_THAT(Physics::Get().OverlapBox(box, {.layers = {kMovers}, .ignore = &object}),
                    testing::IsEmpty())
            << "after " << elapsed << " s";
      }
    }
  }

  /// Clockwise round a block, starting northward.
  TrackPtr track = std::make_shared<Track>(std::vector<Vec3>{{0, 0, 0},
                                                             {0, 0, 100},
                                                             {5, 0, 105},
                                                             {80, 0, 105},
                                                             {85, 0, 100},
                                                             {85, 0, 0},
                                                             {80, 0, -5},
                                                             {5, 0, -5}});
};

TEST_F(CrowdTest, DriversQueueAtABlockedRoadPassAParkedCarAndSlowForBends) {
  Object& parked = Body(80, kCarSize);
  Object& barrier = Body(80, kCarSize);
  // The centres are 3 m apart and the cars 1.9 m wide, so the gap between them is 1.1 m, too
  // narrow for a driver.
  barrier.SetPosition(parked.Position() - kRight * 3.0f);
  std::vector<TrafficDriver*> drivers;
  for (const float along : {40, 25, 10}) drivers.push_back(&Add<TrafficDriver>(along, kCarSize));
  RunApart(20);
  for (const TrafficDriver* driver : drivers) EXPECT_EQ(driver->Speed(), 0);

  barrier.SetActive(false);
  // Lifting it clear of the road keeps its box out of the overlap check even if the body is still
  // listed.
  barrier.SetPosition(kUp * 50.0f);
  RunApart(24);
  for (const TrafficDriver* driver : drivers) EXPECT_GT(driver->Owner().Position().x, 10);

  const TrafficDriver& last = *drivers.back();
  ASSERT_TRUE(RunUntil([&] { return last.Speed() == last.cruiseSpeed; }));
  // Below z = 0 the hindmost driver is on the slanting piece from (85, 0) to (80, -5). It had
  // reached cruising speed before, so a low speed here comes from the bend.
  ASSERT_TRUE(RunUntil([&] { return last.Owner().Position().z < -2; }));
  EXPECT_LT(last.Speed(), 6);
}

TEST_F(CrowdTest, FarFromTheCameraTrafficKeepsItsPaceAndItsDistanceInFewerSteps) {
  Object& camera = Create("camera");
  camera.SetPosition({-400, 2, 0});
  camera.Add<Camera>();
  // At 3 m/s the leader goes from 30 to 90 in 20 s, still on the first straight. The faster car
  // starts 30 m behind and should settle about 14 m behind, near 76.
  Add<TrafficDriver>(30, kCarSize).cruiseSpeed = 3;
  const Object& follower = Add<TrafficDriver>(0, kCarSize).Owner();
  RunApart(20);
  EXPECT_NEAR(follower.Position().z, 76, 5);

  int moves = 0;
  for (int frame = 0; frame < 60; ++frame) {
    const Vec3 before = follower.Position();
    RunFrames();
    moves += follower.Position() != before;
  }
  // Three moves in 60 frames mean steps of about a third of a second.
  EXPECT_LE(moves, 3);
}

TEST_F(CrowdTest, WalkersPassEachOtherAndABystanderAndTurnBackAtAWall) {
  CrowdWalker& north = Add<CrowdWalker>(10, kPersonSize);
  CrowdWalker& south =
      Add<CrowdWalker>(30, kPersonSize, std::make_shared<Track>(track->Reversed()));
  Object& bystander = Body(28, kPersonSize);
  bystander.SetPosition({0.95f, 0, 35});
  // The wall's near face is at z = 44.5, so stopping near 41 leaves about 3.5 m.
  Body(45, {5, 2, 1});
  std::vector<Gait> gaits;
  north.gaitChanged.Add([&](Gait gait) { gaits.push_back(gait); });
  float nearest = kInfinity;
  RunApart(24, [&] {
    nearest = std::min(nearest, glm::distance(north.Owner().Position(), bystander.Position()));
  });
  EXPECT_NEAR(north.Owner().Position().z, 41, 1);
  // Passing someone who stands still, he keeps his face well out of theirs.
  EXPECT_GT(nearest, 0.75f);
  EXPECT_LT(south.Owner().Position().z, 1);

  RunApart(8);
  north.isFleeing = true;
  RunApart(4);
  EXPECT_LT(north.Owner().Position().z, 30);
  EXPECT_THAT(gaits,
              testing::ElementsAre(Gait::Walking, Gait::Standing, Gait::Walking, Gait::Running));

  north.SetEnabled(false);
  // The track runs towards smaller z on this side. He has turned back, so after being moved he
  // must go on against it, from 50 to about 52.
  north.Owner().SetPosition({85, 0, 50});
  north.SetEnabled(true);
  RunSeconds(1);
  EXPECT_THAT(north.Owner().Position(), IsNear(Vec3(85.4f, 0, 52), 1.5f));
}

TEST_F(CrowdTest, AWalkerKeepsWellClearOfWhomHeGivesAWideBerthAndRatherTurnsBack) {
  constexpr Layer kWatcher{11};
  CrowdWalker& walker = Add<CrowdWalker>(10, kPersonSize);
  walker.obstacleLayers = {kMovers, kWatcher};
  walker.wideBerthLayers = {kWatcher};
  Object& watcher = Body(30, kPersonSize);
  // On this layer the watcher is missed by the check round the walker's box, but the check round
  // the watcher's own box still finds the walker.
  watcher.SetLayer(kWatcher);
  watcher.SetPosition({0.4f, 0, 30});
  float nearest = kInfinity;
  RunApart(30, [&] {
    nearest = std::min(nearest, glm::distance(walker.Owner().Position(), watcher.Position()));
  });
  EXPECT_GT(nearest, 1.2f);
  EXPECT_LT(walker.Owner().Position().z, 20);
}

}  // namespace
}  // namespace morvane
