/*
 * Builds small scenes of blocks, crates and trigger zones, runs the engine for a set time and
 * compares positions, events and query results with expected values. Witness, added to an object,
 * records the contact and trigger callbacks that reach it, and the tests empty its log between
 * phases. The query tests run no frames, so a moved, scaled or relayered object has to be found as
 * it stands at that moment.
 */
#include "platform/physics/physics.h"

#include "platform/render/camera.h"
#include "platform/scene/random.h"
#include "support/yard_test.h"

namespace morvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr Layer kOtherLayer{5};

struct Witness : Component {
  void OnTriggerEnter(Collider& other) override { log.push_back("enter " + other.Owner().Name()); }
  void OnTriggerStay(Collider&) override { ++stays; }
  void OnTriggerExit(Collider& other) override { log.push_back("exit " + other.Owner().Name()); }
  void OnCollisionEnter(const Collision& collision) override {
    log.push_back("hit " + collision.object.Name());
    relativeVelocity = collision.relativeVelocity;
    contact = collision.contacts.front();
  }
  void OnCollisionExit(const Collision& collision) override {
    log.push_back("leave " + collision.object.Name());
  }

  // Empties the log as it returns it, so that each check sees just the events since the one
  // before.
  std::vector<std::string> Take() { return std::exchange(log, {}); }

  std::vector<std::string> log;
  int stays = 0;
  Vec3 relativeVelocity;
  ContactPoint contact;
};

class PhysicsTest : public YardTest {
 protected:
  Object& Zone(Vec3 center) {
    Object& zone = Create("zone");
    zone.SetPosition(center);
    zone.Add<SphereCollider>(2).SetTrigger(true);
    return zone;
  }

  Object& Sheet(float height) {
    Object& sheet = Create("sheet");
    sheet.SetPosition(kUp * height);
    sheet.Add<MeshCollider>(std::vector<Vec3>{{-9, 0, -9}, {0, 0, 9}, {9, 0, -9}},
                            std::vector<std::uint32_t>{0, 1, 2});
    return sheet;
  }
};

TEST_F(PhysicsTest, ABodyFallsReportsTheLandingAndSleepsUntilItsSupportGoes) {
  Object& table = Block({0, 0.5f, 0}, {3, 1, 3});
  table.SetName("table");
  Witness& below = table.Add<Witness>();
  Rigidbody& crate = Crate({0, 2.5f, 0});
  Witness& above = crate.Owner().Add<Witness>();

  ASSERT_TRUE(RunUntil([&] { return crate.IsAsleep(); }, 5));
  EXPECT_THAT(crate.Owner().Position(), IsNear(Vec3(0, 1.5f, 0), 0.03f));
  EXPECT_THAT(above.Take(), ElementsAre("hit table"));
  // The crate falls 1 m, from 2.5 to 1.5, and so lands at √(2 · 9.81 · 1) ≈ 4.4 m/s. The velocity
  // is the table's as seen from the crate, hence upward.
  EXPECT_THAT(above.relativeVelocity, IsNear(kUp * 4.4f, 0.3f));
  EXPECT_THAT(above.contact.normal, IsNear(kUp, 0.01f));
  EXPECT_THAT(below.contact.normal, IsNear(-kUp, 0.01f));

  // The sleeping crate has to wake when its support is destroyed. The destroyed table sends no
  // "leave", so the log holds the ground alone.
  table.Destroy();
  RunSeconds(1);
  EXPECT_THAT(above.Take(), ElementsAre("hit ground"));
  crate.Owner().SetPosition({5, 9, 0});
  RunFrames(3);
  EXPECT_THAT(above.Take(), ElementsAre("leave ground"));
  EXPECT_THAT(crate.Position(), IsNear(Vec3(5, 9, 0), 0.1f));
}

TEST_F(PhysicsTest, OutOfTheCamerasSightABodySoonRestsAndFallsOnOnceItIsInSight) {
  Object& camera = Create("camera");
  camera.SetPosition({-400, 2, 0});
  camera.Add<Camera>();
  Rigidbody& crate = Crate({0, 60, 0});
  RunSeconds(3);
  const Vec3 rested = crate.Position();
  // Falling freely for 3 s would take the crate down 44 m, to a height of 16; above 50, it must
  // have stopped early.
  EXPECT_GT(rested.y, 50);
  RunSeconds(1);
  EXPECT_EQ(crate.Position(), rested);

  camera.SetPosition({0, 2, -20});
  RunSeconds(5);
  EXPECT_THAT(crate.Position(), IsNear(Vec3(0, 0.5f, 0), 0.05f));
}

TEST_F(PhysicsTest, SmallFastThingsDoNotFallThroughAMesh) {
  Sheet(5);
  // The highest of these thin plates starts at 7 + 7 · 3 = 28 and reaches the sheet at about 21
  // m/s. In a hundredth of a second it covers 21 cm, some twenty times its thickness of 1 cm.
  for (int index = 0; index < 8; ++index) {
    Crate({index * 0.5f - 2, 7.0f + index * 3, 0}, {0.07f, 0.01f, 0.14f});
  }
  RunSeconds(6);
  for (const Rigidbody* phone : World::Get().All<Rigidbody>()) {
    EXPECT_NEAR(phone->Position().y, 5, 0.1f);
  }
}

TEST_F(PhysicsTest, TriggersTellBothSidesAndTheOwnerOfTheBody) {
  Witness& zone = Zone({0, 1, 0}).Add<Witness>();
  // Trigger events reach a disabled component too: the log fills below although this witness stays
  // off.
  zone.SetEnabled(false);
  Object& visitor = Create("visitor");
  visitor.SetPosition({9, 1, 0});
  visitor.Add<Rigidbody>(Motion::Kinematic);
  Witness& owner = visitor.Add<Witness>();
  Object& hand = visitor.AddChild("hand");
  hand.Add<CapsuleCollider>(0.3f, 1);
  RunFrames(3);
  EXPECT_THAT(zone.Take(), IsEmpty()) << "scenery sets off no zone";

  // The hand's capsule has a radius of 0.3 and the zone one of 2. At 2.2 the hand reaches in to
  // 1.9; at 2.4, further down, only to 2.1, which is outside.
  visitor.SetPosition({2.2f, 1, 0});
  RunSeconds(0.2f);
  EXPECT_THAT(zone.Take(), ElementsAre("enter hand"));
  EXPECT_THAT(owner.Take(), ElementsAre("enter zone"));
  EXPECT_EQ(zone.stays, 9);

  hand.SetActive(false);
  RunFrames(3);
  hand.SetActive(true);
  RunFrames(3);
  EXPECT_THAT(zone.Take(), ElementsAre("enter hand")) << "hiding sends no exit";

  visitor.SetPosition({2.4f, 1, 0});
  RunFrames(3);
  EXPECT_THAT(zone.Take(), ElementsAre("exit hand"));
}

TEST_F(PhysicsTest, LayersThatDoNotTouchNeitherCollideNorTrigger) {
  Block({0, 1, 0}, {3, 2, 3}).SetLayer(kOtherLayer);
  Object& zone = Zone({0, 3, 0});
  zone.SetLayer(kOtherLayer);
  Witness& witness = zone.Add<Witness>();
  Rigidbody& crate = Crate({0, 2.5f, 0});
  RunSeconds(4);
  EXPECT_THAT(witness.Take(), ElementsAre("enter block"));

  // Until now the crate has rested on the block, inside the zone. Parting the layers has to end
  // both contacts, so it drops through the block to the ground.
  Physics::Get().SetLayersTouch(kDefaultLayer, kOtherLayer, false);
  RunSeconds(2);
  EXPECT_THAT(witness.Take(), ElementsAre("exit block"));
  EXPECT_NEAR(crate.Position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsTest, MovingThingsPushBodiesButCargoDoesNotPushItsCarrier) {
  Rigidbody& crate = Crate({2, 0.5f, 0});
  // This crate spans heights 0.45 to 0.95, wholly inside its carrier, so a collision between the
  // two would shove the carrier away.
  Crate({2, 0.7f, 0}, Vec3(0.5f), Motion::Kinematic).Owner().SetParent(&crate.Owner());
  ASSERT_TRUE(RunUntil([&] { return crate.IsAsleep(); }, 4));
  EXPECT_THAT(crate.Position(), IsNear(Vec3(2, 0.5f, 0), 0.02f));

  Object& pusher = Block({0, 1, 0}, {1, 2, 4});
  for (int frame = 0; frame < 120; ++frame) {
    // At sixty frames a second, 120 frames make 4 m: the pusher's face goes from 0.5 to 4.5 and
    // the crate's centre to about 5.
    pusher.SetPosition(pusher.Position() + kRight * 2.0f * kFrame);
    RunFrames();
  }
  EXPECT_GT(crate.Position().x, 4.9f);
}

TEST_F(PhysicsTest, QueriesSeeTheSceneAsItIsNow) {
  Physics& physics = Physics::Get();
  Object& zone = Zone({0, 1, 4});
  Object& wall = Block({0, 1, 10}, {1, 1, 1});
  const Ray ahead{kUp, kForward};
  EXPECT_FLOAT_EQ(physics.Raycast(ahead, 50)->distance, 9.5f);
  EXPECT_NEAR(physics.Raycast(ahead, 50, {.seesTriggers = true})->distance, 2, 0.02f);
  EXPECT_EQ(physics.RaycastAll(ahead, 50, {.seesTriggers = true}).size(), 2);
  EXPECT_FALSE(physics.Raycast(ahead, 9));
  EXPECT_FALSE(physics.Raycast(ahead, 50, {.ignore = &wall}));
  EXPECT_FALSE(physics.Raycast({zone.Position(), kRight}, 50, {.seesTriggers = true}));

  wall.SetLocalScale(Vec3(2));
  wall.SetPosition({1.3f, 1, 20});
  EXPECT_FALSE(physics.Raycast(ahead, 50));
  // The wall's near edge is now at x = 0.3, z = 19. The thin ray misses it, but the ball touches
  // it when its centre is at 19 - √(0.5² - 0.3²) = 18.6.
  EXPECT_NEAR(physics.SphereCast(ahead, 0.5f, 50)->distance, 18.6f, 0.1f);
  wall.SetLayer(kOtherLayer);
  EXPECT_FALSE(physics.SphereCast(ahead, 0.5f, 50, {.layers = {kDefaultLayer}}));

  Object& sheet = Sheet(5);
  EXPECT_THAT(physics.Raycast({kUp, kUp}, kInfinity)->normal, IsNear(-kUp, 0.01f));
  EXPECT_THAT(physics.OverlapSphere({0, 5.9f, 0}, 1), ElementsAre(&sheet.Get<Collider>()));
  EXPECT_THAT(physics.OverlapSphere({0, 6.1f, 0}, 1), IsEmpty());
}

TEST_F(PhysicsTest, OverlapsFollowTheShapesNotTheirBounds) {
  Physics& physics = Physics::Get();
  const Vec3 above = kUp * 5.0f;
  // Turned so that its faces look along the diagonals, 1 m from its centre.
  Object& box = Block(above, Vec3(2), {0, 45, 0});
  Zone(above + kForward * 10.0f);
  const Vec3 diagonal = Direction(Vec3(1, 0, 1));
  struct Case {
    Vec3 center;
    float radius;
    bool overlaps;
  };
  // The first two centres are 0.2 off the face, so a radius of 0.1 misses and 0.3 reaches. The
  // corner lies at √2 ≈ 1.41, less than 0.1 from 1.5.
  for (const auto& [center, radius, overlaps] : std::initializer_list<Case>{
           {diagonal * 1.2f, 0.1f, false},  // in the box's bounds, off its face
           {diagonal * 1.2f, 0.3f, true},
           {{1.5f, 0, 0}, 0.1f, true},  // at its corner
           {{0, 0.5f, 0}, 0.1f, true},  // inside it
       }) {
    EXPECT_EQ(physics.OverlapSphere(above + center, radius).size(), overlaps ? 1u : 0u)
        << center.x << " " << center.z << " " << radius;
  }
  const QueryFilter withZones{.seesTriggers = true};
  EXPECT_THAT(physics.OverlapSphere(above + kForward * 11.9f, 0.2f, withZones), SizeIs(1));
  EXPECT_THAT(physics.OverlapSphere(above + kForward * 12.3f, 0.2f, withZones), IsEmpty());
  EXPECT_THAT(physics.OverlapBox({.size = Vec3(0.4f), .center = above + diagonal * 0.5f}),
              ElementsAre(&box.Get<Collider>()));
  EXPECT_THAT(physics.OverlapBox({.size = Vec3(0.2f), .center = above + diagonal * 1.25f}),
              IsEmpty());
}

TEST_F(PhysicsTest, AnExplosionThrowsNearThingsHarder) {
  Rigidbody& near = Crate({2, 0.5f, 0});
  Rigidbody& far = Crate({-7, 0.5f, 0});
  Rigidbody& beyond = Crate({0, 0.5f, 12});
  for (Rigidbody* body : {&near, &far, &beyond}) body->AddExplosionImpulse(10, {}, 10, 3);
  EXPECT_GT(near.Velocity().y, near.Velocity().x);
  // Strength fades evenly with the distance to the nearest point of the body, not to its centre:
  // 1.5 for the near crate gives 10 · (1 - 1.5 / 10) = 8.5, and 6.5 for the far one gives 3.5.
  EXPECT_NEAR(glm::length(near.Velocity()), 8.5f, 0.1f);
  EXPECT_NEAR(glm::length(far.Velocity()), 3.5f, 0.1f);
  EXPECT_EQ(beyond.Velocity(), Vec3(0));
}

TEST_F(PhysicsTest, MotionIsEvenAtAFrameRateThatDoesNotMatchTheSteps) {
  constexpr float kFastFrame = 1.0f / 144;
  Rigidbody& puck = Crate({0, 5, 0});
  puck.SetUsesGravity(false);
  puck.SetVelocity(kRight * 10.0f);
  RunSeconds(0.1f);
  for (int frame = 0; frame < 20; ++frame) {
    const float before = puck.Owner().Position().x;
    engine->RunFrame(kFastFrame, false);
    // The owner's position has to advance 10 / 144 ≈ 0.069 m in every frame, whether or not a
    // physics step falls within it.
    EXPECT_NEAR(puck.Owner().Position().x - before, 10 * kFastFrame, 1e-3f);
  }
}

TEST_F(PhysicsTest, AHeapFallsExactlyTheSameWayTwice) {
  const auto dropHeap = [&] {
    Restart();
    LayGround();
    Random& random = Random::Get();
    for (int index = 0; index < 60; ++index) {
      // Braces fix the order of the two random draws, from left to right.
      Crate({random.Float(-1, 1), 1.0f + index, random.Float(-1, 1)}, Vec3(0.7f));
    }
    RunSeconds(6);
    std::vector<Mat4> poses;
    for (const Object* object : World::Get().Roots()) poses.push_back(object->WorldMatrix());
    return poses;
  };
  const std::vector<Mat4> first = dropHeap();
  EXPECT_TRUE(dropHeap() == first);
}

}  // namespace
}  // namespace morvane
