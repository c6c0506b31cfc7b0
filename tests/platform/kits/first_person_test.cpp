/*
 * Drives a first-person body through its components, without any input device, and checks how it
 * walks, looks, uses things, strikes and gets hurt. The fixture builds a player whose head carries
 * the look, the use ray, the camera and the hands with two weapons. Tests set the walker's wish to
 * move or call a component, let time run and then read positions, counters or flags. A wish to
 * move stays in force until it is changed, so several tests clear it before they measure where he
 * stands.
 */
#include "platform/kits/first_person/breakable_glass.h"
#include "platform/kits/first_person/damageable.h"
#include "platform/kits/first_person/first_person_player.h"
#include "platform/kits/first_person/head_motion.h"
#include "platform/kits/first_person/look.h"
#include "platform/kits/first_person/use_ray.h"
#include "platform/kits/first_person/walker.h"
#include "platform/kits/first_person/weapons.h"
#include "support/yard_test.h"

namespace morvane {
namespace {

// Measured from the feet. The body's origin is higher, so the head's local height is this value
// less the origin's height.
constexpr float kEyeHeight = 1.65f;
constexpr int kCrowbar = 9;

// Carries no data: its enabled flag alone shows whether the use ray has outlined the thing.
struct Glow : Component {};

// Counts uses and damage so that a test can tell a single effect from a repeated one.
struct Thing : Component, Usable, Damageable {
  void PickUpItem() override { ++uses; }
  std::string_view UsePicture() const override { return picture; }
  Component* PrepareOutline() override { return Owner().Find<Glow>(); }
  void TakeDamage(Vec3, int amount) override { damage += amount; }

  std::string_view picture = kHandPicture;
  int uses = 0;
  int damage = 0;
};

class FirstPersonTest : public YardTest {
 protected:
  FirstPersonTest() {
    World::Get().Wire([&] {
      Object& body = Create("player");
      body.SetPosition(kUp * Walker::kOriginHeight);
      player = body.Add<FirstPersonPlayer>();
      walker = body.Add<Walker>();
      Object& head = body.AddChild("head");
      head.SetLocalPosition(kUp * (kEyeHeight - Walker::kOriginHeight));
      look = head.Add<Look>();
      useRay = head.Add<UseRay>();
      camera = head.AddChild("camera");
      camera->Add<HeadMotion>();
      Object& hands = head.AddChild("hands");
      weapons = hands.Add<WeaponHolder>();
      // The fists keep the default weapon number, which the tests look up as 0.
      hands.AddChild("fists").Add<Weapon>(WeaponSettings{.damage = 2});
      hands.AddChild("crowbar").Add<Weapon>(
          WeaponSettings{.number = kCrowbar, .damage = 10, .breaksGlass = true});
    });
  }

  Thing& UsableAt(Vec3 center, Vec3 size = Vec3(0.3f)) {
    Object& object = Block(center, size);
    object.SetTag(kUsableTag);
    // Starts switched off, so finding it on later proves that the use ray did it.
    object.Add<Glow>().SetEnabled(false);
    return object.Add<Thing>();
  }

  // The second of waiting lets the blow land and end. A press during a blow adds no further hit,
  // so two strikes without the wait would count as one.
  void Strike() {
    weapons->Fire();
    RunSeconds(1);
  }

  Handle<FirstPersonPlayer> player;
  Handle<Walker> walker;
  Handle<Look> look;
  Handle<UseRay> useRay;
  Handle<WeaponHolder> weapons;
  Handle<Object> camera;
};

TEST_F(FirstPersonTest, HeWalksAndRunsWhereHeLooksAndStopsPromptly) {
  int steps = 0;
  walker->stepped.Add([&](GroundMaterial) { ++steps; });
  // The turn of 200 degrees downwards must end at the steepest tilt. The walk that follows stays
  // level and runs along x, since only the yaw of 90 steers it.
  look->Turn({90, -200});
  EXPECT_NEAR(look->Angles().y, -Look::kSteepestTilt, 0.01f);
  walker->move = {0, 1};
  RunSeconds(2);
  EXPECT_THAT(walker->Feet(), IsNear(Vec3(7, 0, 0), 0.2f));
  EXPECT_EQ(steps, 4);

  walker->isRunning = true;
  // This wish is about 1.41 long, yet the speed must not exceed the running speed: going
  // diagonally is no faster.
  walker->move = {1, 1};
  RunSeconds(1);
  EXPECT_NEAR(walker->Speed(), walker->settings.runSpeed, 0.01f);
  const Vec3 released = walker->Feet();
  walker->move = {};
  RunSeconds(1);
  EXPECT_THAT(walker->Feet(), IsNear(released, 0.8f));
}

TEST_F(FirstPersonTest, KerbsAndStairsNeitherSlowNorJoltHim) {
  Block({0, 0, 22}, {4, 0.3f, 40});
  for (int stair = 1; stair <= 15; ++stair) {
    // Stair n has its top at 0.15 + 0.18 n, the kerb included, so the fifteenth is at 2.85. Its
    // front edge is at 6 + 0.27 n.
    Block({0, 0.15f + stair * 0.18f - 0.09f, 6 + stair * 0.27f + 5}, {4, 0.18f, 10});
  }
  for (const float direction : {1.0f, -1.0f}) {
    walker->move = {0, direction};
    // Gives him time to gather speed, and to turn round for the way back, before the speed is
    // checked frame by frame.
    RunSeconds(0.3f);
    for (int frame = 0; frame < 180; ++frame) {
      const float before = walker->Feet().y;
      RunFrames();
      ASSERT_GT(walker->Speed(), walker->settings.walkSpeed * 0.9f) << walker->Feet().z;
      // One stair is 0.18 high, so climbing it in a single frame would fail: the rise has to be
      // spread over several.
      ASSERT_LT(std::abs(walker->Feet().y - before), 0.08f);
      ASSERT_TRUE(walker->IsOnGround());
    }
    EXPECT_NEAR(walker->Feet().y, direction > 0 ? 2.85f : 0, 0.03f);
  }
}

TEST_F(FirstPersonTest, HeClimbsSlopesAndStandsOnThemButNotCliffsOrTables) {
  struct Case {
    float x;
    bool isClimbed;
  };
  Ramp({0, 0, 2}, 35, 30);
  Ramp({20, 0, 2}, 52, 30);
  Ramp({40, 0, 2}, 65, 30);
  Block({60, 0.3f, 22}, {10, 0.6f, 40});
  // A coffee table, a little higher than a step: the round foot of his body would ride onto it.
  Block({80, 0.22f, 22}, {10, 0.44f, 40});
  // The lanes are 20 m apart in x, and a height above 0.3 counts as climbed. The ramp of 35
  // degrees is the one he may get up.
  for (const auto [x, isClimbed] :
       {Case{0, true}, {20, false}, {40, false}, {60, false}, {80, false}}) {
    walker->Owner().SetPosition({x, 1, 0});
    walker->move = {0, 1};
    RunSeconds(3);
    walker->move = {};
    RunSeconds(1);
    const Vec3 stopped = walker->Feet();
    EXPECT_EQ(stopped.y > 0.3f, isClimbed) << x << " at height " << stopped.y;
    // With no wish to move he must not creep down the slope, not even by a centimetre in two
    // seconds.
    RunSeconds(2);
    EXPECT_THAT(walker->Feet(), IsNear(stopped, 0.01f));
  }
}

TEST_F(FirstPersonTest, WhatHeCanStandOnHeCanStepOffEvenBesideAPost) {
  // A garden wall, and the post of a mailbox on its street side.
  Block({0, 0.3f, 3}, {40, 0.6f, 0.3f});
  // The post stands 0.3 m in front of the wall's face and slightly to one side, in his way when he
  // steps off at yaw 180. Yaw 0 takes him down the free side.
  Block({0.15f, 0.65f, 2.52f}, {0.06f, 1.3f, 0.06f});
  for (const float yaw : {180.0f, 0.0f}) {
    walker->Owner().SetPosition({0, 1.6f, 3});
    RunSeconds(0.5f);
    ASSERT_NEAR(walker->Feet().y, 0.6f, 0.01f);
    look->SetAngles({yaw, 0});
    walker->move = {0, 1};
    RunSeconds(1);
    walker->move = {};
    RunSeconds(0.5f);
    EXPECT_NEAR(walker->Feet().y, 0, 0.01f) << "facing " << yaw;
    EXPECT_GT(std::abs(walker->Feet().z - 3), 0.7f) << "facing " << yaw;
  }
}

TEST_F(FirstPersonTest, HeSlidesAlongWallsAndPastADoorFrame) {
  // The panels meet at z = 1, 3 and 5, and their joints must not catch him. At about 3.5 m/s and
  // 30 degrees off the wall's line, 2 s give some 6 m along z if nothing but the sideways part is
  // lost.
  for (int panel = 0; panel < 4; ++panel) Block({1, 1.5f, panel * 2.0f}, {0.1f, 3, 2});
  look->SetAngles({30, 0});
  walker->move = {0, 1};
  RunSeconds(2);
  EXPECT_GT(walker->Feet().z, 5.6f);
  EXPECT_LT(walker->Feet().x, 0.7f);

  Block({-22.45f, 1.5f, 2}, {4, 3, 0.2f});
  Block({-17.55f, 1.5f, 2}, {4, 3, 0.2f});
  // The opening runs from -20.45 to -19.55. His centre is 0.1 m inside its right edge, so he has
  // to be pushed left to get through.
  walker->Owner().SetPosition({-19.65f, 1, 0});
  look->SetAngles({0, 0});
  RunSeconds(1.5f);
  EXPECT_GT(walker->Feet().z, 4) << "his shoulder overlapped the frame by 18 cm";
}

TEST_F(FirstPersonTest, AThinWallHoldsAtFourFramesASecondAndALongFallEndsOnTheGround) {
  Block({0, 1.5f, 5}, {20, 3, 0.02f});
  walker->isRunning = true;
  walker->move = {0, 1};
  // At a quarter of a second a frame even a walking step covers some 0.9 m, far more than the
  // wall's 0.02, so looking at end positions alone would let him through.
  RunSeconds(5, 0.25f);
  EXPECT_NEAR(walker->Feet().z, 5 - Walker::kRadius, 0.06f);

  walker->Owner().SetPosition({0, 80, 10});
  // A free fall from 80 m takes about 4 s and near its end would cover some 10 m in one frame.
  RunSeconds(6, 0.25f);
  EXPECT_NEAR(walker->Feet().y, 0, 0.01f);
}

TEST_F(FirstPersonTest, TheUseRayPassesZonesStopsAtWallsAndForgivesANearMiss) {
  Block({0, kEyeHeight, 1}, Vec3(0.4f)).Get<Collider>().SetTrigger(true);
  Thing& door = UsableAt({0, kEyeHeight, 2});
  door.picture = kDoorPicture;
  RunFrames();
  EXPECT_EQ(useRay->Picture(), "dooropen");
  EXPECT_TRUE(door.Owner().Get<Glow>().IsEnabled());
  useRay->Use();
  EXPECT_EQ(door.uses, 1);

  door.Owner().SetTag(kUntagged);
  // This small box lies inside the door, whose face at z = 1.85 comes first. Without its tag the
  // door is a mere wall, so neither may be used. No frame runs before the call, so it has to
  // notice the change itself.
  Thing& behind = UsableAt({0, kEyeHeight, 1.95f}, Vec3(0.1f));
  useRay->Use();
  EXPECT_EQ(useRay->Picture(), "");
  EXPECT_EQ(door.uses + behind.uses, 1);

  // The ring spans x from 0.08 to 0.12, beside the straight line of sight at x = 0, so it is found
  // only because a near miss is forgiven.
  Thing& ring = UsableAt({0.1f, kEyeHeight, 1.8f}, Vec3(0.04f));
  RunFrames();
  EXPECT_EQ(useRay->Target(), &ring.Owner());
  EXPECT_TRUE(ring.Owner().Get<Glow>().IsEnabled());
  EXPECT_FALSE(door.Owner().Get<Glow>().IsEnabled());
}

TEST_F(FirstPersonTest, WeaponsHitWhoIsInReachButNotThroughGlassThatOnlyTheCrowbarBreaks) {
  Thing& victim = Block({0.4f, 1, 1.8f}, {0.4f, 2, 0.4f}).Add<Thing>();
  BreakableGlass& glass = Block({0, 1.5f, 1}, {3, 3, 0.02f}).Add<BreakableGlass>();
  int alarms = 0;
  glass.broken.Add([&](Vec3) { ++alarms; });
  Strike();
  EXPECT_FALSE(glass.IsBroken());

  // Selecting a weapon that he does not own leaves the fists in hand.
  weapons->Find(kCrowbar)->isOwned = false;
  weapons->SelectWeapon(kCrowbar);
  EXPECT_EQ(weapons->Selected()->settings.number, 0);
  weapons->Find(kCrowbar)->isOwned = true;
  weapons->SelectWeapon(kCrowbar);
  EXPECT_FALSE(weapons->Find(0)->Owner().IsActive());
  Strike();
  EXPECT_EQ(alarms, 1);
  // The blow that breaks the glass is spent on it and does not reach the victim behind.
  EXPECT_EQ(victim.damage, 0);

  weapons->Fire();
  Strike();
  EXPECT_EQ(victim.damage, 10) << "the second press came during the blow";
  // The victim's near face moves from 1.6 to 2.2 m, which is out of reach, so the damage stays as
  // it was.
  victim.Owner().SetPosition({0, 1, 2.4f});
  Strike();
  EXPECT_EQ(victim.damage, 10);
}

TEST_F(FirstPersonTest, BlowsHurtAndTheLastOneFellsHimOnce) {
  int deaths = 0;
  player->died.Add([&] { ++deaths; });
  player->ApplyDamage(55);
  RunSeconds(0.1f);
  EXPECT_EQ(player->HitPoints(), 45);
  EXPECT_GT(player->Pain(), 0.5f);
  EXPECT_GT(AngleBetween(camera->Forward(), kForward), 2);
  RunSeconds(2);
  EXPECT_EQ(player->Pain(), 0);

  player->ApplyDamage(55);
  // The first of these blows already takes more than the 45 points left. The second must not
  // report another death.
  player->ApplyDamage(55);
  walker->move = {0, 1};
  RunSeconds(5);
  EXPECT_EQ(deaths, 1);
  // The camera has sunk from eye height to 0.3 and is still at the origin, although a wish to walk
  // was set after his death.
  EXPECT_THAT(camera->Position(), IsNear(Vec3(0, 0.3f, 0), 0.05f));
}

}  // namespace
}  // namespace morvane
