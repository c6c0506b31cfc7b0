/*
 * Builds a car on four sprung wheels, steers it through a set of arrow flags and checks how it
 * accelerates, brakes, corners, climbs, collides and is filmed. The input component reads the
 * flags from the fixture whenever it is asked, so a test drives by assigning them and letting
 * frames run. They stay held until they are assigned again. Speeds are in metres a second, with
 * the car's own controller reporting them as negative in reverse.
 */
#include "platform/kits/first_person/walker.h"
#include "platform/kits/vehicle/body_pause.h"
#include "platform/kits/vehicle/chase_camera.h"
#include "platform/kits/vehicle/tyre_smoke.h"
#include "platform/kits/vehicle/vehicle_controller.h"
#include "platform/kits/vehicle/vehicle_damage.h"
#include "platform/kits/vehicle/vehicle_input.h"
#include "platform/render/particle_system.h"
#include "platform/scene/random.h"
#include "support/yard_test.h"

namespace morvane {
namespace {

// Multiplying by it turns km/h into m/s: 100 becomes about 27.8.
constexpr float kKmh = 1 / 3.6f;
// A gradient of 13 percent is about 7.4 degrees.
const float kHillDegrees = glm::degrees(std::atan(0.13f));

class VehicleTest : public YardTest {
 protected:
  VehicleTest() { BuildCar(); }

  // Kept apart from the constructor because one test clears the world and needs the same car
  // again. The handles then point to the new one.
  void BuildCar() {
    World::Get().Wire([&] {
      car = Create("car");
      // The box reaches from 0.3 to 1.4 above the origin, so the body clears a kerb 0.15 high and
      // the wheels meet it first.
      car->Add<BoxCollider>(Vec3(1.8f, 1.1f, 4.4f), Vec3(0, 0.85f, 0));
      body = car->Add<Rigidbody>(Motion::Dynamic, 1200);
      body->SetCenterOfMass({0, 0.5f, 0});
      std::vector<Wheel> wheels;
      for (const float z : {1.35f, -1.35f}) {
        for (const float x : {-0.8f, 0.8f}) wheels.push_back({.hub = {x, 0.35f, z}});
      }
      car->Add<VehicleInput>().readArrows = [&] { return arrows; };
      controller = car->Add<VehicleController>();
      car->Add<WheelSet>(wheels, Suspension{}, LayerMask::All());
      car->Add<TyreSmoke>();
      car->Add<ChaseView>();
    });
  }

  // Lets go of the arrows once the speed is reached. If it never is, the assertion leaves this
  // helper with the throttle still held.
  void AccelerateTo(float speed, float seconds = 30) {
    arrows = {.up = true};
    ASSERT_TRUE(RunUntil([&] { return controller->Speed() >= speed; }, seconds));
    arrows = {};
  }

  float Tilt() const { return AngleBetween(car->Up(), kUp); }

  ArrowState arrows;
  Handle<Object> car;
  Handle<Rigidbody> body;
  Handle<VehicleController> controller;
};

TEST_F(VehicleTest, ItShiftsUpToAHundredBrakesStraightAndThenReverses) {
  RunSeconds(1);
  // After a second on its springs the car must rest with its origin at ground level.
  EXPECT_THAT(car->Position(), IsNear(Vec3(0), 0.02f));
  arrows = {.up = true};
  RunSeconds(0.2f);
  EXPECT_GT(car->FindInChildren<ParticleSystem>()->ParticleCount(), 0);
  AccelerateTo(100 * kKmh, 7);
  EXPECT_EQ(controller->Gear(), 4);

  const float brakedAt = car->Position().z;
  arrows = {.down = true};
  ASSERT_TRUE(RunUntil([&] { return controller->Speed() <= 0; }, 4));
  // Stopping from 27.8 m/s within 40 m takes an average deceleration of nearly 10 m/s², about all
  // that the tyres can give.
  EXPECT_LT(car->Position().z - brakedAt, 40);
  EXPECT_NEAR(car->Position().x, 0, 0.5f);
  // The arrow that braked is still held, so from standstill it now drives the car backwards.
  RunSeconds(3);
  EXPECT_EQ(controller->Gear(), -1);
  EXPECT_LT(controller->Speed(), -6);
}

TEST_F(VehicleTest, ItTakesAStreetCornerAtFortyOnAllFourWheels) {
  AccelerateTo(40 * kKmh);
  const Vec3 entry = car->Position();
  ASSERT_TRUE(RunUntil(
      [&] {
        // The throttle is opened only while the car is below 40, which holds the speed through the
        // bend.
        arrows = {.up = controller->Speed() < 40 * kKmh, .right = true};
        EXPECT_LT(Tilt(), 6);
        return YawOf(car->Forward()) > 90;
      },
      3));
  EXPECT_GT(controller->Speed(), 37 * kKmh);
  EXPECT_LT(car->Position().z - entry.z, 13.5f);
  EXPECT_LT(car->Position().x - entry.x, 11);
}

TEST_F(VehicleTest, SwervingAtSpeedNeitherSpinsNorRollsIt) {
  AccelerateTo(120 * kKmh);
  for (int frame = 0; frame < 360; ++frame) {
    // The steering changes sides every 45 frames, or 0.75 s, starting to the left. The last 80 of
    // the 360 frames are braked as well.
    const bool isLeft = frame / 45 % 2 == 0;
    arrows = {.up = frame < 280, .down = frame >= 280, .left = isLeft, .right = !isLeft};
    RunFrames();
    ASSERT_LT(Tilt(), 8);
    // The angle between where the car moves and where it points shows a spin before it has fully
    // turned round.
    ASSERT_LT(AngleBetween(Flat(body->Velocity()), Flat(car->Forward())), 20) << frame;
  }
}

TEST_F(VehicleTest, EachAssistTamesWhatItIsFor) {
  // Each call starts from the same pose and speed, so the sums can be compared. It adds up the
  // slip of four wheels over 60 frames and leaves the car where it ended.
  const auto slipOf = [&](DrivingAssists assists, float speed, ArrowState held) {
    controller->assists = assists;
    car->SetPose({}, {});
    body->Stop();
    body->SetVelocity(kForward * speed);
    float slip = 0;
    arrows = held;
    for (int frame = 0; frame < 60; ++frame) {
      RunFrames();
      for (const Wheel& wheel : car->Get<WheelSet>().Wheels()) slip += wheel.slip;
    }
    return slip;
  };
  const DrivingAssists none{.tractionControl = 0, .brakeAssist = 0, .steeringLimit = 0};
  const DrivingAssists all{.tractionControl = 1, .brakeAssist = 1, .steeringLimit = 1};
  // On so slippery a road the tyres lose hold at once without help, which gives the assists
  // something to do.
  controller->settings.grip = 0.25f;
  // Throttle, brake and steering are held in turn, one for each of the three assists.
  for (const ArrowState held : {ArrowState{.up = true}, {.down = true}, {.right = true}}) {
    EXPECT_LT(slipOf(all, 12, held), slipOf(none, 12, held) / 2);
  }

  const auto turnOf = [&](float balance) {
    // The sum is not needed here: the call is made for the heading in which it leaves the car.
    slipOf({.tyreFrictionBalance = balance}, 12, {.right = true});
    return YawOf(car->Forward());
  };
  EXPECT_GT(turnOf(0.6f), turnOf(0.3f) * 1.2f);
}

TEST_F(VehicleTest, ItClimbsTheHillAndStaysPutThereWithSomeoneLeaningOnIt) {
  Ramp({0, 0, 5}, kHillDegrees, 300, 40);
  AccelerateTo(70 * kKmh, 8);
  arrows = {.down = true};
  ASSERT_TRUE(RunUntil([&] { return controller->Speed() < 1; }));
  // Switched off while the car still rolls slowly, before the held arrow can put it into reverse.
  controller->SetEnabled(false);
  RunSeconds(2);
  const Vec3 parked = car->Position();
  EXPECT_GT(parked.y, 4);

  Object& person = Create("person");
  // He starts 2 m to the left of the car's middle, and its side is 0.9 m from there. Getting past
  // -1 would mean that he had shoved it or gone into it.
  person.SetPosition(parked + Vec3(-2, 1, 0));
  person.Add<Walker>().move = {1, 0};
  RunSeconds(3);
  EXPECT_LT(person.Position().x, -1);
  person.Get<Walker>().move = {};
  RunSeconds(60);
  // A minute is long enough for a slow creep down the slope to show.
  EXPECT_THAT(car->Position(), IsNear(parked, 0.03f));

  controller->SetEnabled(true);
  AccelerateTo(5, 3);
}

TEST_F(VehicleTest, AKerbIsNoImpactButAWallDentsItUntilItIsRepaired) {
  // The kerb begins at z = 30 and is 0.15 high. The wall's face is at 84.9 and the car's nose 2.2
  // ahead of its origin, so they meet at about 82.7.
  Block({0, 0, 60}, {20, 0.3f, 60});
  Block({0, 2, 85}, {20, 4, 0.2f}).Get<Collider>().ground = GroundMaterial::Hard;
  MeshData panel;
  // Three vertices lie at the nose and one at the rear. The wall must push in the middle front one
  // and leave the rear one exactly as it was.
  panel.vertices = {{.position = {-0.9f, 0.4f, 2.2f}},
                    {.position = {0, 0.8f, 2.2f}},
                    {.position = {0.9f, 0.4f, 2.2f}},
                    {.position = {0, 1, -2}}};
  panel.AddTriangles(MakeMaterial(Shading::CarPaint), std::array<uint32_t, 6>{0, 1, 2, 0, 1, 3});
  MeshRenderer& renderer = car->Add<MeshRenderer>(Mesh::Create(panel));
  VehicleDamage& damage = car->Add<VehicleDamage>(std::vector<Handle<MeshRenderer>>{renderer});
  std::vector<int> hardnesses;
  controller->impacted.Add([&](const Impact& impact) { hardnesses.push_back(impact.hardness); });

  arrows = {.up = true};
  ASSERT_TRUE(RunUntil([&] { return !hardnesses.empty(); }));
  // The first impact comes beyond 82, so driving onto the kerb at 30 has reported none.
  EXPECT_GT(car->Position().z, 82);
  EXPECT_GT(hardnesses.front(), 0);
  RunSeconds(2);
  EXPECT_LT(car->Position().z, 82.8f);
  EXPECT_LT(Tilt(), 5);
  EXPECT_LT(renderer.GetMesh()->ReadData().vertices[1].position.z, 2.15f);
  EXPECT_EQ(renderer.GetMesh()->ReadData().vertices[3], panel.vertices[3]);
  damage.Repair();
  EXPECT_EQ(renderer.GetMesh()->ReadData().vertices, panel.vertices);

  // The arrow is still held and the car hits the wall again, but a filter that turns down all
  // contacts must keep it from being dented.
  controller->contactFilter = [](const Collision&) { return false; };
  car->SetPose({0, 0.15f, 50}, {});
  RunSeconds(6);
  EXPECT_FALSE(damage.IsDented());
}

TEST_F(VehicleTest, APauseFreezesItAndGivesItsSpeedBack) {
  BodyPause& pause = car->Add<BodyPause>();
  AccelerateTo(20);
  pause.SetPaused(true);
  const Vec3 frozen = car->Position();
  RunSeconds(2);
  // Compared exactly: a paused body may not even settle on its springs.
  EXPECT_EQ(car->Position(), frozen);
  pause.SetPaused(false);
  RunFrames(3);
  EXPECT_NEAR(controller->Speed(), 20, 0.4f);
}

TEST_F(VehicleTest, TheChaseCameraStaysOutOfAWallThatTheCarBacksInto) {
  Block({0, 5, -12.5f}, {60, 10, 1});
  ChaseCamera& camera = Create("camera").Add<ChaseCamera>();
  camera.SetTarget(*car);
  RunFrames();
  EXPECT_THAT(camera.Owner().Position(), IsNear(Vec3(0, 2.9f, -6.1f), 0.2f));
  arrows = {.down = true};
  for (int frame = 0; frame < 400; ++frame) {
    arrows.left = frame > 100;
    RunFrames();
    // The wall's face is at z = -12. The rear bumper meets it when the car is at -9.8, where the
    // usual 6.1 m behind would put the camera inside or beyond the wall.
    ASSERT_GT(camera.Owner().Position().z, -11.7f);
  }
}

TEST_F(VehicleTest, AWildDriveThroughCratesRepeatsExactly) {
  const auto drive = [&] {
    Restart();
    LayGround();
    BuildCar();
    Random& random = Random::Get();
    // The draws stand in braces, which are evaluated from left to right, so each number goes to
    // the same place in both drives.
    for (int index = 0; index < 80; ++index) {
      Crate({random.Float(-15, 15), 0.5f, random.Float(4, 40)}).SetMass(20);
    }
    for (int turn = 0; turn < 20; ++turn) {
      arrows = {.up = true, .left = random.Chance(0.4f), .right = random.Chance(0.3f)};
      RunSeconds(0.4f);
    }
    std::vector<Mat4> poses;
    for (const Object* object : World::Get().Roots()) poses.push_back(object->WorldMatrix());
    return poses;
  };
  const std::vector<Mat4> first = drive();
  // There is no tolerance: the numbers drawn and the physics must both repeat exactly, for the car
  // as for the crates.
  EXPECT_TRUE(drive() == first);
}

}  // namespace
}  // namespace morvane
