/*
 * Starts moves, turns and scalings on plain objects, lets time pass and reads the pose, covering
 * delays, loops, replacement and destroyed objects.
 */
#include "platform/animation/tween.h"

#include "support/engine_test.h"

namespace morvane {
namespace {

using TweenTest = EngineTest;

TEST_F(TweenTest, AMoveWaitsSetsOnlyItsAxesAndReportsItsEnd) {
  Object& parent = Create();
  parent.SetPosition({100, 0, 0});
  Object& object = parent.AddChild("child");
  int completions = 0;
  MoveTo(
      object,
      {.x = 10, .speed = 5, .delay = 1, .ease = Ease::Linear, .isLocal = true, .onComplete = [&] {
         ++completions;
       }});
  // Set while the move still waits; y must stay 7, because the tween writes only x.
  object.SetLocalPosition({0, 7, 0});
  // One second of delay, then one at speed 5: half of the way to 10.
  RunSeconds(2);
  EXPECT_NEAR(object.LocalPosition().x, 5, 0.01);

  Clock::Get().SetScale(0);
  RunSeconds(5);
  EXPECT_EQ(completions, 0);
  Clock::Get().SetScale(1);
  RunSeconds(5);
  EXPECT_EQ(object.Position(), Vec3(110, 7, 0));
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ATurnRocksTheShortWayUntilItIsStopped) {
  Object& chest = Create();
  chest.SetEuler({0, 0, 5});
  RotateTo(chest, {.z = -5, .speed = 10, .ease = Ease::Linear, .loop = Loop::PingPong});
  // The swing from 5 to -5 takes one second at speed 10. DeltaAngle is needed because -5 may be
  // read back as 355.
  for (const float expected : {0, -5, 0, 5, 0}) {
    RunSeconds(0.5f);
    EXPECT_NEAR(DeltaAngle(0, chest.Euler().z), expected, 0.01);
  }
  StopTweens(chest);
  RunSeconds(0.5f);
  EXPECT_NEAR(DeltaAngle(0, chest.Euler().z), 0, 0.01);
}

TEST_F(TweenTest, ANewTweenReplacesOneOfItsKindAndNoneOutlivesItsObject) {
  Object& object = Create();
  ScaleTo(object, {.to = Vec3(9), .loop = Loop::Restart});
  MoveTo(object, {.y = 3});
  RunFrames();
  // Replaces a loop that would never end, while the move, being of another kind, carries on to 3.
  ScaleTo(object, {.to = Vec3(2), .time = 0.2f, .ease = Ease::OutBack});
  RunSeconds(1.5f);
  EXPECT_EQ(object.LocalScale(), Vec3(2));
  EXPECT_EQ(object.Position().y, 3);

  MoveTo(object, {.y = 0, .onComplete = [] { ADD_FAILURE(); }});
  object.Destroy();
  RunSeconds(2);
}

}  // namespace
}  // namespace morvane
