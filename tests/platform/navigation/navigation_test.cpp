/*
 * Bakes a small yard into two navigation meshes, one for people and one for cars, and sends agents
 * across them. The fixture first builds the scenery, then gathers it as the source of the bake,
 * and last creates the meshes, so what a test adds afterwards is not part of them. Tests either
 * ask a mesh for a path directly or give an agent a destination and run frames until it has
 * arrived.
 */
#include "platform/navigation/navigation.h"

#include "platform/kits/first_person/breakable_glass.h"
#include "platform/log.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_bake.h"
#include "platform/render/camera.h"
#include "support/yard_test.h"

namespace morvane {
namespace {

// The loft's floor is at 2.7: a slab 0.2 thick centred at 2.6.
constexpr Vec3 kUpstairs{0, 2.7f, 18.5f};
constexpr Vec3 kIndoors{3, 0, 13};

/// A hut with a narrow door and a stair to its loft, south of which a road turns a corner.
class NavigationTest : public YardTest {
 protected:
  NavigationTest() {
    // Gives the ground a box 90 m square, which leaves the far point of the warp test off the
    // mesh.
    World::Get().FindObject("ground")->Get<Collider>().SetForm(BoxForm{{90, 2, 90}});
    BuildHut();
    BuildKiosk();
    // It fills the doorway, yet people are expected to walk through: as a moving body it must not
    // count as a wall in the bake.
    Crate({0.03f, 1, 10}, {0.9f, 2, 0.05f}, Motion::Kinematic).Owner().SetName("door");

    // The two strips overlap in the corner, so the road goes on from one to the other. The tight
    // places take in the hut's door and the kiosk's front.
    NavSource source{.zones = {{{{-40, -1, -12}, {40, 1, -2}}, kRoadArea},
                               {{{30, -1, -12}, {40, 1, 40}}, kRoadArea}},
                     .tightPlaces = {{{-35, 0, 10}, {5, 5, 20}}}};
    for (const Object* root : World::Get().Roots()) source.AddScenery(*root, LayerMask::All());
    for (const AgentSize size : {AgentSize::Person, AgentSize::Car}) {
      Create("mesh").Add<NavMesh>(size, BakeNavMesh(source, size)).groundLayers = {kDefaultLayer};
    }
  }

  void BuildHut() {
    for (const float side : {-1.0f, 1.0f}) {
      Block({side * 5, 3, 15}, {0.2f, 6, 10});
      // The shift by 0.03 puts the opening from -0.42 to 0.48. It is 0.9 wide, enough for a person
      // but not for a car.
      Block({side * 2.75f + 0.03f, 3, 10}, {4.6f, 6, 0.2f});
    }
    Block({0, 3, 20}, {10, 6, 0.2f});
    for (int stair = 1; stair <= 15; ++stair) {
      // Each stair is a block that stands on the ground. The fifteenth is 2.7 high, level with the
      // loft, and its rear edge reaches just under the slab's front at z = 16.5.
      Block({-4.4f, stair * 0.09f, 12.4f + stair * 0.27f}, {1, stair * 0.18f, 0.27f});
    }
    Block({0, 2.6f, 18.25f}, {10, 0.2f, 3.5f});
  }

  /// Its front is two panes side by side.
  void BuildKiosk() {
    for (const float side : {-1.0f, 1.0f}) {
      Block({side * 3 - 30, 1.5f, 15}, {0.2f, 3, 6});
      Object& pane = Block({side * 1.5f - 30, 1.5f, 12}, {3, 3, 0.04f});
      pane.Add<NavBarrier>();
      // The handle is overwritten on the second pass, so it ends up with the pane at the greater
      // x.
      rightPane = pane.Add<BreakableGlass>();
    }
    Block({-30, 1.5f, 18}, {6, 3, 0.2f});
  }

  NavAgent& AgentAt(Vec3 position, AgentSize size = AgentSize::Person) {
    Object& object = Create("agent");
    object.SetPosition(position);
    return object.Add<NavAgent>(size);
  }

  // A path still being sought does not count, nor does an agent that is near enough but still
  // moving. The stopping distance is allowed for, since such an agent halts that far short.
  static bool HasArrived(const NavAgent& agent) {
    return !agent.IsPathPending() && agent.RemainingDistance() < 0.1f + agent.stoppingDistance &&
           agent.velocity == Vec3(0);
  }

  Handle<BreakableGlass> rightPane;
};

TEST_F(NavigationTest, APersonGoesThroughTheDoorAndUpTheStairsWhereACarCannot) {
  NavAgent& person = AgentAt({20, 0, 25});
  // The point is a metre above the floor, and the agent has to bring it down to the mesh.
  person.SetDestination(kUpstairs + kUp);
  // The path is not there at once but found later, which is why arrival is tested with that in
  // mind.
  EXPECT_TRUE(person.IsPathPending());
  ASSERT_TRUE(RunUntil([&] { return HasArrived(person); }, 16));
  EXPECT_THAT(person.Owner().Position(), IsNear(kUpstairs, 0.1f));

  // An unreachable goal still gives a path, marked incomplete, that leads as near as the car can
  // get.
  const NavPath path = Navigation::Get().Mesh(AgentSize::Car)->FindPath({0, 0, -5}, kIndoors);
  EXPECT_FALSE(path.isComplete);
  EXPECT_GT(glm::distance(path.corners.back(), kIndoors), 3);
}

TEST_F(NavigationTest, ACarKeepsToTheRoadUnlessItsMaskLetsItLeave) {
  const NavMesh& mesh = *Navigation::Get().Mesh(AgentSize::Car);
  NavAgent& car = AgentAt({-30, 0, -7}, AgentSize::Car);
  car.speed = 20;
  car.acceleration = 100;
  car.rules.areas = MaskOf(kRoadArea);
  const Vec3 lawn(20, 0, 30);
  car.SetDestination(lawn);
  ASSERT_TRUE(RunUntil([&] {
    // Asked again and again on the way: there must be road within half a metre, so cutting the
    // corner across the lawn would fail.
    EXPECT_TRUE(mesh.Nearest(car.Owner().Position(), 0.5f, MaskOf(kRoadArea)));
    return HasArrived(car);
  }));
  // The lawn is out of bounds, so the car stops at the road's edge, x = 30, beside its goal.
  EXPECT_THAT(car.Owner().Position(), IsNear(Vec3(30, 0, 30), 0.6f));

  car.rules.areas = kAllAreas;
  car.ResetPath();
  car.SetDestination(lawn);
  ASSERT_TRUE(RunUntil([&] { return HasArrived(car); }));
  EXPECT_THAT(car.Owner().Position(), IsNear(lawn, 0.2f));

  // The mask is narrowed while the car stands on the lawn, outside the area that it is now
  // allowed.
  car.rules.areas = MaskOf(kRoadArea);
  car.SetDestination({-30, 0, -7});
  ASSERT_TRUE(RunUntil([&] { return HasArrived(car); }));
  EXPECT_THAT(car.Owner().Position(), IsNear(Vec3(-30, 0, -7), 0.2f)) << "it finds its way back";
}

TEST_F(NavigationTest, AnAgentKeepsItsDestinationWhileStoppedDisabledOrMovedButNotWhenWarped) {
  NavAgent& agent = AgentAt({-20, 0, 0});
  Object& object = agent.Owner();
  const Vec3 goal(-20, 0, 30);
  agent.SetDestination(goal);
  RunSeconds(1);
  agent.isStopped = true;
  RunSeconds(1);
  // Of the 30 m to the goal about 3.5 were walked in the first second, and none while stopped.
  EXPECT_NEAR(agent.RemainingDistance(), 26.5f, 0.3f);
  agent.isStopped = false;
  agent.SetEnabled(false);
  // Moved while disabled, the agent must not pull the object back. Once enabled it plans afresh
  // from here to the old goal, without being told again.
  object.SetPosition(kIndoors);
  RunSeconds(1);
  EXPECT_EQ(object.Position(), kIndoors);
  agent.SetEnabled(true);
  ASSERT_TRUE(RunUntil([&] { return HasArrived(agent); }));
  EXPECT_THAT(object.Position(), IsNear(goal, 0.1f));

  EXPECT_FALSE(agent.Warp({500, 0, 0}));
  EXPECT_TRUE(agent.Warp(kUpstairs));
  RunSeconds(1);
  // Warping drops the path, so he stays in the loft.
  EXPECT_FALSE(agent.HasPath());
  EXPECT_THAT(object.Position(), IsNear(kUpstairs, 0.01f));
}

TEST_F(NavigationTest, AChaserFollowsHisQuarryRoundTheHutAndStopsShortOfHim) {
  NavAgent& quarry = AgentAt({0, 0, 25});
  NavAgent& chaser = AgentAt({-10, 0, 35});
  chaser.stoppingDistance = 1.5f;
  quarry.SetDestination(kUpstairs);
  for (int frame = 0; frame < 900; ++frame) {
    // A new goal in each of 900 frames must not keep the chaser from getting on while his path is
    // sought.
    chaser.SetDestination(quarry.Owner().Position() + kUp);
    RunFrames();
  }
  EXPECT_NEAR(glm::distance(chaser.Owner().Position(), kUpstairs), 1.5f, 0.3f);
}

TEST_F(NavigationTest, AgentsPassEachOtherAndAnObstacle) {
  // Both walk on the same line in opposite directions, and the barrel stands on it further along
  // for the one who heads east.
  NavAgent& west = AgentAt({-15, 0, -25});
  NavAgent& east = AgentAt({5, 0, -25});
  west.SetDestination({20, 0, -25});
  east.SetDestination({-20, 0, -25});
  Object& barrel = Create("barrel");
  barrel.SetPosition({12, 0, -25});
  barrel.Add<NavObstacle>(1.5f);
  EXPECT_TRUE(RunUntil([&] {
    EXPECT_GT(glm::distance(west.Owner().Position(), east.Owner().Position()), 0.55f);
    EXPECT_GT(glm::distance(west.Owner().Position(), barrel.Position()), 1.7f);
    return HasArrived(west) && HasArrived(east);
  }));
}

TEST_F(NavigationTest, OutOfTheCamerasSightAnAgentArrivesInFewerStepsAndDoesNotLeapIntoView) {
  Object& camera = Create("camera");
  camera.SetPosition({-400, 2, 0});
  camera.Add<Camera>();
  NavAgent& person = AgentAt({20, 0, 25});
  person.SetDestination(kUpstairs + kUp);
  int moves = 0;
  Vec3 last = person.Owner().Position();
  ASSERT_TRUE(RunUntil(
      [&] {
        const Vec3 now = person.Owner().Position();
        moves += now != last;
        last = now;
        return HasArrived(person);
      },
      16));
  EXPECT_THAT(person.Owner().Position(), IsNear(kUpstairs, 0.1f));
  // At 60 frames a second the walk of up to 16 s would otherwise take hundreds of moves.
  EXPECT_LT(moves, 40);

  person.SetDestination(kIndoors);
  RunFrames(20);
  // The camera arrives between two of his sparse steps. The time that he still owes may not be
  // made up in one leap: the next frame may move him no further than ordinary walking does.
  camera.SetPosition(kIndoors + kUp);
  const Vec3 before = person.Owner().Position();
  RunFrames();
  EXPECT_LT(glm::distance(person.Owner().Position(), before), person.speed / 60);
}

TEST_F(NavigationTest, GlassBarsTheWayUntilItIsBroken) {
  const NavMesh& mesh = *Navigation::Get().Mesh(AgentSize::Person);
  const Vec3 outside(-32, 0, 9);
  const Vec3 inside(-32, 0, 15);
  // Both points lie behind and before the left pane, so the direct way is through it.
  EXPECT_FALSE(mesh.FindPath(outside, inside).isComplete);

  // No new bake follows: breaking the pane alone must open the mesh.
  rightPane->Break({});
  const NavPath path = mesh.FindPath(outside, inside);
  ASSERT_TRUE(path.isComplete);
  // The second corner is the first turn after the start. The left pane ends at x = -30, so the
  // path has to swing over to the gap on the right.
  EXPECT_GT(path.corners.at(1).x, -30.2f) << "the left pane still stands";
}

TEST(NavMeshTest, ACutOffFileIsRefused) {
  const NavSource source{.triangles = {{{{0, 0, 0}, {0, 0, 20}, {20, 0, 0}}}}};
  // The bytes are a complete mesh, so leaving off the last nine is the sole reason for the
  // refusal.
  const std::string bytes = BakeNavMesh(source, AgentSize::Person);
  EXPECT_THROW(NavMesh(AgentSize::Person, bytes.substr(0, bytes.size() - 9)), FatalError);
}

}  // namespace
}  // namespace morvane
