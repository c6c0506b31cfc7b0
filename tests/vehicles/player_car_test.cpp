/*
 * Plays the city by script lines and checks what becomes of the player and his car, reaching past
 * the script where a case needs an exact pose, speed, hit or flag. SetUp enters the city before
 * each test; most tests then stage a car, set its state by hand and let frames run for the game to
 * react. Car() looks the car up at each call, so it also serves after a restart.
 */
#include "vehicles/player_car.h"

#include "core/layers.h"
#include "core/tags.h"
#include "loot/steal_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/kits/crowd/traffic_driver.h"
#include "platform/kits/first_person/first_person_player.h"
#include "platform/kits/vehicle/chase_camera.h"
#include "platform/kits/vehicle/vehicle_controller.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/world.h"
#include "scenes/city/road_network.h"
#include "support/city_test.h"
#include "vehicles/explosion.h"
#include "vehicles/navigation_manager.h"
#include "vehicles/route_graph.h"

namespace morvane {
namespace {

class PlayerCarTest : public CityTest {
 protected:
  void SetUp() override { EnterCity(); }

  static Object& Car() { return *Refs().newCarok; }

  /// What is staged on a road is not to meet traffic or the police.
  static void EmptyTheStreets() {
    Level().ShowStreetLife(false);
    for (Object* police : World::Get().AllTagged(tags::kPoliceCar)) police->SetActive(false);
  }

  // Raises the impact event directly, with the car standing in for both sides, so a hit needs no
  // drive and no obstacle.
  static void Strike(int hardness) {
    Collider& hull = Car().Get<Collider>();
    const Collision collision{hull, hull, Car()};
    Car().Get<VehicleController>().impacted.Raise(
        {.collision = collision, .hardness = hardness, .isCrash = true});
  }

  void EnterGarage(int car) {
    Play(fmt::format("stage car {}\nstage at paint_garage\ndrive garageBay", car));
    Play("until shown PaintBtn\nwait 0.5");
  }
};

TEST_F(PlayerCarTest, EitherFrontDoorSeatsHimAndGettingOutNeverSeatsHimAgain) {
  for (const char* door : {"passengerDoor", "frontDoor", "passengerDoor"}) {
    Play(fmt::format("use {}\nuntil shown CarControles within 2\nwait 3", door));
    EXPECT_TRUE(Car().HasTag("Player"));
    // The second press falls while he is still getting out and must not seat him again. The last
    // wait gives a late return to the seat time to show.
    Play(
        "key E\nkey E\nwait 1.2\nexpect shown playerControles\nexpect shown minimapParent\nwait 4");
    EXPECT_FALSE(Level().isPlayerInCar);
    EXPECT_NEAR(Refs().FPSplayer->Position().y, 1, 0.2f);
  }
}

TEST_F(PlayerCarTest, AGetOutThatAPauseInterruptsHappensOnResuming) {
  // The pause comes half a second into getting out and lasts two seconds, longer than getting out
  // takes in play. He must still be seated after it.
  Play("stage car 0\nkey E\nwait 0.5\nkey Esc\nwait 2\nexpect shown pausePanel");
  EXPECT_TRUE(Level().isPlayerInCar);
  Play("tap resumeBtn\nuntil shown playerControles within 2");
  EXPECT_FALSE(Level().isPlayerInCar);
}

TEST_F(PlayerCarTest, HoldingResetPutsTheCarBackOnTheNearestRoadOrLiftsItWhereItStands) {
  Play("stage car 0\nwait 6");
  // Half a metre up, so that the car does not start with its side in the road once it is rolled 80
  // degrees.
  const Vec3 tipped = Car().Position() + Vec3(0, 0.5f, 0);
  Car().SetPose(tipped, AngleAxis(80, kForward));
  Play("wait 1\nkey R 3.2\nexpect text \"Regenerating car\"");
  EXPECT_GT(Car().Up().y, 0.95f);
  EXPECT_LT(glm::distance(Car().Position(), tipped), 30);

  const Vec3 stranded(5000, 40, 5000);
  Car().SetPose(stranded, AngleAxis(80, kForward));
  // Called directly, with no frame before the checks, so gravity has not moved the car yet and the
  // lift, from y = 40 to 41, can be checked to a centimetre.
  Level().ReSetPos();
  EXPECT_LT(glm::distance(Car().Position(), stranded + kUp), 0.01f);
  EXPECT_GT(Car().Up().y, 0.99f);
}

TEST_F(PlayerCarTest, ImpactsCostHealthOnceInTwoSecondsUntilTheCarMustBeRepaired) {
  Play("stage car 0\nstage money 999");
  Strike(1);
  Play("wait 1");
  Strike(1);
  EXPECT_EQ(Level().currentCarHealth, 85);
  Play("wait 1.1");
  // This hit comes 2.1 seconds after the first, outside its two seconds. It and the next take 10
  // between them, from 85 to 75.
  Strike(-1);
  Play("wait 2.1");
  Strike(0);
  EXPECT_EQ(Level().currentCarHealth, 75);

  Level().currentCarHealth = 5;
  Play("wait 2.1\nexpect shown carSmoke");
  Strike(1);
  Play("wait 2.1\nexpect not shown RepairPopup");
  Strike(1);
  // The 999 staged at the start is one short of the price, so the first try is turned down. With
  // 1000 the payment goes through and leaves nothing.
  Play("wait 0.5\ntap repairPayBtn\nwait 0.5\ntap shortOfMoneyOkBtn");
  Play("stage money 1000\ntap repairPayBtn\nexpect money = 0\nwait 0.1\nexpect not shown carSmoke");
}

TEST_F(PlayerCarTest, OnlyARealCrashCostsHealthNotAKerbAGrazeOrANudge) {
  constexpr float kCarHalfLength = 2.15f;
  constexpr float kCarHalfWidth = 0.9f;
  struct Thing {
    std::string_view name;
    Vec3 size;
    Layer layer = layers::kDefault;
  };
  const Thing kerb{"kerb", {3, kKerbHeight, 20}, layers::kGround};
  const Thing wall{"wall", {0.3f, 2, 20}};
  const Thing lampPost{"lamp post", {0.25f, 4, 0.25f}};
  struct Contact {
    const Thing& thing;
    float kmh;
    /// Between the car's heading and the thing's long side.
    float degrees;
    bool costs;
  };
  // The speed into a face is the speed times the sine of the angle. The wall at 50 km/h and 15
  // degrees is thus met at about 13, less than the 14 at which the lamp post is still free.
  const std::array contacts{
      Contact{kerb, 30, 30, false},    Contact{wall, 50, 15, false},
      Contact{lampPost, 6, 90, false}, Contact{lampPost, 14, 90, false},
      Contact{lampPost, 30, 90, true}, Contact{wall, 50, 90, true},
  };

  Play("stage car 0\nwait 1");
  EmptyTheStreets();
  // Out on an empty road, each thing lies along it, and the car comes in from its left.
  const RoadNetwork network = RoadNetwork::Load();
  const Road& road = network.NearestRoad(Car().Position());
  const float roadYaw = YawOf({road.Heading().x, 0, road.Heading().y});
  const Vec3 middle = road.PointAt(road.Length() / 2) - kUp * kKerbHeight;
  for (const Contact& contact : contacts) {
    SCOPED_TRACE(
        fmt::format("{} at {} km/h, {} degrees", contact.thing.name, contact.kmh, contact.degrees));
    Object& thing = World::Get().Create(std::string(contact.thing.name));
    thing.SetPose(middle + kUp * (contact.thing.size.y / 2), FromYaw(roadYaw));
    thing.SetLayer(contact.thing.layer);
    thing.Add<BoxCollider>(contact.thing.size);

    // From a metre clear of it, corners and all.
    const float sine = std::sin(glm::radians(contact.degrees));
    const float cosine = std::cos(glm::radians(contact.degrees));
    // Square to the face, the car reaches half its length times the sine plus half its width times
    // the cosine. Adding the metre and dividing by the sine gives the distance back along the
    // heading: 3.15 m at 90 degrees, about 9.4 m at 15. The angle must not be 0.
    const float runUp = (kCarHalfLength * sine + kCarHalfWidth * cosine + 1) / sine;
    const Vec3 heading = FromYaw(roadYaw + contact.degrees) * kForward;
    const Vec3 aim = thing.PointToWorld(-kRight * (contact.thing.size.x / 2));
    Car().SetPose(Vec3(aim.x, middle.y, aim.z) - heading * runUp, FromYaw(YawOf(heading)));
    Car().Get<Rigidbody>().SetVelocity(heading * contact.kmh / kKmhPerMetreASecond);
    Level().currentCarHealth = CarHealth::kFull;
    Play("wait 1.5");
    EXPECT_EQ(Level().currentCarHealth < CarHealth::kFull, contact.costs);

    thing.Destroy();
    Car().Get<CarStarter>().StopTheCar();
    // Outlasts the two seconds in which a further hit is free, so the next contact is judged on
    // its own.
    Play("wait 2.1");
  }
}

TEST_F(PlayerCarTest, AStuckOrFallenCarIsPutBackOnTheRoad) {
  Play("stage car 0");
  Car().SetPose(Car().Position() + kUp * 2.0f, FromEuler({0, 90, 180}));
  // A hold of 2.9 seconds must leave the car on its roof, where 3.1 below puts it upright.
  Play("wait 2\nkey R 2.9\nwait 0.1");
  EXPECT_LT(Car().Up().y, 0);
  Play("key R 3.1\nwait 2");
  EXPECT_GT(Car().Up().y, 0.99f);

  // Ten metres down, under the road. No key is pressed this time: the car must come back by
  // itself.
  Car().SetPosition(Car().Position() - kUp * 10.0f);
  Play("wait 6");
  EXPECT_NEAR(Car().Position().y, 0, 0.5f);
}

TEST_F(PlayerCarTest, AResetPutsTheCarAlongTheRoadAndClearOfTraffic) {
  const auto waysFrom = [](const Object& point) {
    std::vector<Vec3> ways;
    for (const NodeValue& next : point.Get<NodeInfo>().Nodes) {
      ways.push_back(Direction(Flat(next.node->Owner().Position() - point.Position())));
    }
    return ways;
  };
  // Either direction along the road counts, hence the absolute value. The limit, cos 3°, is about
  // 0.9986.
  const auto isAlong = [](const std::vector<Vec3>& ways, Vec3 heading) {
    return std::ranges::any_of(ways, [&](Vec3 way) {
      return std::abs(glm::dot(way, heading)) > std::cos(glm::radians(3.0f));
    });
  };
  // Stuck on its side, across the road, a few metres off the point.
  const auto strandBeside = [&](const Object& point) {
    const Vec3 way = waysFrom(point).front();
    // Three metres aside, turned and rolled, so that the reset has position, heading and tilt to
    // put right.
    Car().SetPose(point.Position() + glm::cross(way, kUp) * 3.0f + kUp,
                  FromYaw(YawOf(way) + 60) * AngleAxis(80, kForward));
    Play("wait 1\nkey R 3.2\nwait 1");
  };
  const std::vector<Object*>& points =
      NavigationManager::Instance()->NavigationPointsParent->Children();
  // Two ways that meet at between 60 and 120 degrees. A straight stretch has a dot product of
  // about -1 and is passed over.
  const auto bend = std::ranges::find_if(points, [&](const Object* point) {
    const std::vector<Vec3> ways = waysFrom(*point);
    return ways.size() == 2 && std::abs(glm::dot(ways[0], ways[1])) < 0.5f;
  });
  ASSERT_NE(bend, points.end());
  Play("stage car 0\nwait 6");
  strandBeside(**bend);
  EXPECT_LT(glm::distance(Flat(Car().Position()), Flat((*bend)->Position())), 0.5f);
  EXPECT_TRUE(isAlong(waysFrom(**bend), Car().Forward()));
  EXPECT_GT(Car().Up().y, 0.99f);

  // A traffic car that has stopped on the point nearest to the stuck car.
  const Object& point =
      NavigationManager::Instance()->NearestNode(Car().Position() + kForward * 200.0f);
  Object& traffic = World::Get().Find<TrafficDriver>()->Owner();
  traffic.Get<TrafficDriver>().SetEnabled(false);
  traffic.SetPose(point.Position(), FromYaw(YawOf(waysFrom(point).front())));
  strandBeside(point);
  // The nearest point is occupied, so the reset has to choose another, and still put the car
  // within half a metre of it.
  EXPECT_GT(glm::distance(Car().Position(), traffic.Position()), 5);
  const Object& used = NavigationManager::Instance()->NearestNode(Car().Position());
  EXPECT_LT(glm::distance(Flat(Car().Position()), Flat(used.Position())), 0.5f);
  EXPECT_TRUE(isAlong(waysFrom(used), Car().Forward()));
}

TEST_F(PlayerCarTest, TheChaseCameraDucksUnderATreeAndNeverLunges) {
  constexpr float kNearPlane = 0.2f;
  Play("stage car 0\nwait 1");
  EmptyTheStreets();
  const RoadNetwork network = RoadNetwork::Load();
  const Road& road = network.NearestRoad(Car().Position());
  const Vec3 ahead{road.Heading().x, 0, road.Heading().y};
  const Vec3 right = glm::cross(kUp, ahead);
  // Road coordinates of a world position: metres along the road from its start, and metres to its
  // right, negative on the left.
  const auto along = [&](Vec3 point) { return glm::dot(point - road.from, ahead); };
  const auto aside = [&](Vec3 point) { return glm::dot(point - road.from, right); };
  // The crown that reaches farthest out over the carriageway, away from the road's ends.
  const BoxForm overRoad{.size = {2 * kKerbDistance, 1, road.Length() - 60},
                         .center = road.PointAt(road.Length() / 2) + kUp * 2.7f,
                         .rotation = FromYaw(YawOf(ahead))};
  const std::vector<Collider*> crowns =
      Physics::Get().OverlapBox(overRoad, {.layers = {layers::kCameraScreen}});
  ASSERT_FALSE(crowns.empty());
  const Bounds crown = std::ranges::min(crowns, {}, [&](const Collider* screen) {
                         return std::abs(aside(screen->WorldBounds().Center()));
                       })->WorldBounds();
  const float side = aside(crown.Center()) > 0 ? 1 : -1;
  // From the road's middle line to the crown's near edge: a crown 4 m wide and centred 6 m aside
  // starts at 4 m.
  const float innerEdge = std::abs(aside(crown.Center())) - crown.Size().x / 2;
  ASSERT_LT(innerEdge, 4.5f);
  // Close to the kerb, as a newcomer drives, and right under the crown.
  const float lateral = side * (innerEdge + 0.5f);
  const float under = along(crown.Center());
  const float distance = Car().Get<ChaseView>().distance;
  // Puts the car `from` metres past the crown, or before it if negative, holds the pedal and
  // watches the camera frame by frame. A negative speed is backwards.
  const auto pass = [&](float from, float kmh, Key pedal) {
    Car().SetPose(road.PointAt(under + from, lateral) - kUp * kKerbHeight, FromYaw(YawOf(ahead)));
    Car().Get<Rigidbody>().SetVelocity(ahead * (kmh / kKmhPerMetreASecond));
    Play("wait 0.2");
    // Measured in the car's own space, so that the car's travel does not count as camera movement.
    Vec3 last = Car().PointToLocal(Refs().voskCamera->Position());
    float nearest = distance;
    float largestStep = 0;
    int inLeaves = 0;
    Input::Get().Push(KeyEvent{.key = pedal});
    for (int frame = 0; frame < 150; ++frame) {
      session.Step();
      const Object& camera = *Refs().voskCamera;
      const Vec3 now = Car().PointToLocal(camera.Position());
      largestStep = std::max(largestStep, glm::distance(now, last));
      const QueryFilter leaves{.layers = {layers::kCameraScreen}};
      inLeaves += !Physics::Get().OverlapSphere(camera.Position(), kNearPlane, leaves).empty();
      nearest = std::min(nearest, glm::distance(now, kUp * Car().Get<ChaseView>().pivotHeight));
      last = now;
    }
    Input::Get().Push(KeyEvent{.key = pedal, .isDown = false});
    // The camera may lose less than a tenth of its distance and must stay out of the leaves, so it
    // has to duck under the crown rather than pull in or pass through.
    EXPECT_GT(nearest, distance * 0.9f);
    EXPECT_LT(largestStep, 0.25f);
    EXPECT_EQ(inLeaves, 0);
  };
  pass(-30, 60, Key::W);
  pass(12, -13, Key::S);
}

TEST_F(PlayerCarTest, PausingHoldsTheCarAndTheRadioKeepsItsSetting) {
  Play("stage car 0\nkey W 2\nkey Esc");
  const Vec3 held = Car().Position();
  Play("wait 1");
  EXPECT_LT(glm::distance(Car().Position(), held), 0.3f);
  Play("tap resumeBtn\nwait 0.1");
  // The car still has its speed just after resuming, so the pause froze it rather than braked it.
  EXPECT_GT(Level().CurrentDrivenCar->Speed(), 5);

  EXPECT_TRUE(Refs().carMusic->IsPlaying());
  // Past the moment when getting out switches the radio off.
  Play("key T\nkey E\nwait 6\nstage car 0");
  EXPECT_FALSE(Refs().carMusic->IsPlaying());
  Play("key T\nkey V\nwait 0.5\nexpect text \"Rear: 100%\"");
  EXPECT_TRUE(Refs().carMusic->IsPlaying());
}

TEST_F(PlayerCarTest, AContinuedGameStartsBesideTheLastCarWithTheOthersOutOfItsWay) {
  const Vec3 start = Car().Position();
  const Vec3 hotel = Refs().sportsCar->Position();
  Play("stage car 1");
  ASSERT_TRUE(Loot().SaveData(true));
  RestartCity();
  Play("wait 2");
  // The truck, driven last, takes the place where the first car used to stand. That car is about 6
  // m off instead, and the sports car keeps its place.
  EXPECT_LT(glm::distance(Refs().offroadTruck->Position(), start), 0.5f);
  EXPECT_NEAR(glm::distance(Car().Position(), start), 6, 0.5f);
  EXPECT_LT(glm::distance(Refs().sportsCar->Position(), hotel), 0.5f);
}

TEST_F(PlayerCarTest, AColourCostsTenThousandAndEndsTheRobbery) {
  Play("stage money 10000");
  EnterGarage(kSportsCar);
  Level().isBankRobberyStart = true;
  Level().bankRobberyCarNumber = kSportsCar;
  // Exactly 10,000 is not enough and the look stays at 0; 10,001 below buys it and leaves 1.
  Play("expect not shown look0\nexpect text \"Price 10,000\"\ntap look2\ntap PaintBtn");
  Play("wait 0.5\ntap shortOfMoneyOkBtn\nexpect look 2 = 0");

  Play("stage money 10001\ntap PaintBtn\nexpect look 2 = 2\nexpect text \"sell items robbed\"");
  EXPECT_FALSE(Level().isBankRobberyStart);
  Play("until shown CarOutButton\nexpect money = 1");
}

TEST_F(PlayerCarTest, ACancelledVisitCostsNothingAndTheCarDrivesOn) {
  Play("stage money 9000");
  EnterGarage(kTruck);
  // Trying a look on is free. The drive that follows shows that the car is out of the garage and
  // undamaged.
  Play("tap look1\ntap CancleBtnBtn\nuntil shown CarOutButton\nexpect money = 9000");
  Play("expect look 1 = 0\ndrive jewellery");
  EXPECT_EQ(Level().currentCarHealth, CarHealth::kFull);
}

TEST_F(PlayerCarTest, ABlownUpGetawayCarEndsTheRobberyHurtsHimAndStaysGone) {
  Level().isBankRobberyStart = true;
  Car().SetActive(false);
  Object& wreck = Refs().BlastAblecar.Make();
  wreck.SetPose(Car().Position(), Car().Rotation());
  // A handle rather than a reference, so that it can tell afterwards that the component is gone.
  const Handle blast = *wreck.FindInChildren<Expoloision>();
  blast->Explode(World::Get().Create("fire"), Car().Get<carAssories>());
  EXPECT_FALSE(Level().isBankRobberyStart);
  EXPECT_NEAR(Refs().FPSplayer->Get<FirstPersonPlayer>().HitPoints(), 80, 3);

  Play("wait 6.1");
  EXPECT_FALSE(blast);
  EXPECT_GT(glm::distance(wreck.FindDescendant("wheel")->Position(), wreck.Position()), 3);
  ASSERT_TRUE(Loot().SaveData(true));
  RestartCity();
  EXPECT_FALSE(Car().IsActive());
}

}  // namespace
}  // namespace morvane
