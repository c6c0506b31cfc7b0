/*
 * Checks the animator on a small fighter whose clips only slide one child along x, so that a pose
 * can be read as a single number: 1 in Walk, 0 to 5 in Swing, 9 in Dead. AddFighter builds the
 * state graph and collects the names of fired events in heard. The tests set parameters, let
 * frames pass, and then compare the arm, the events and the current state.
 */
#include "platform/animation/animator.h"

#include "platform/render/skinned_mesh_renderer.h"
#include "support/engine_test.h"

namespace morvane {
namespace {

/// Moves the child "arm" along x.
ClipPtr Slide(float from, float to, Clip clip = {}) {
  // The last key sits at the clip's own length, so the slide always fills the clip. Equal ends, as
  // in Walk, hold the arm still.
  clip.tracks = {{.target = "arm",
                  .offset = {{{0, {from, 0, 0}}, {clip.seconds, {to, 0, 0}}}, CurveShape::Linear}}};
  return MakeClip(std::move(clip));
}

class AnimatorTest : public EngineTest {
 protected:
  Animator& AddFighter() {
    arm.SetLocalPosition({0, 1, 0});
    // Begin and End lie on the very first and last moment of the clip, where an event is most
    // easily lost or fired twice.
    const Clip swing{.seconds = 0.5f, .events = {{0, "Begin"}, {0.3f, "Hit"}, {0.5f, "End"}}};
    const Clip stride{.loops = true,
                      .events = {{0.5f, "Step"}},
                      .travel = {{{0, {}}, {1, {0, 0, 2}}}, CurveShape::Linear}};
    // The transitions to Dead and Swing name no state to come from, so they are not tied to one.
    // The last transition has no condition and is taken when the swing's clip ends. Idle has no
    // clip, which leaves the arm at its rest position.
    Animator& animator = body.Add<Animator>(
        AnimatorGraph{.states = {{"Idle"},
                                 {"Walk", Slide(1, 1, stride)},
                                 {"Swing", Slide(0, 5, swing)},
                                 {.name = "Dead", .clip = Slide(9, 9), .isFinal = true}},
                      .transitions = {{.to = "Dead", .when = {If("Die")}},
                                      {.to = "Swing", .when = {If("Attack")}},
                                      {.from = "Idle", .to = "Walk", .when = {If("Walking")}},
                                      {.from = "Walk", .to = "Idle", .when = {Unless("Walking")}},
                                      {.from = "Swing", .to = "Idle"}}});
    for (const char* name : {"Begin", "Hit", "End", "Step"}) {
      // The name is copied into the handler because the loop variable is gone by the time an event
      // fires.
      animator.On(name).Add([this, name] { heard.push_back(name); });
    }
    return animator;
  }

  // Must stay declared before arm, whose initialiser uses it.
  Object& body = Create();
  Object& arm = body.AddChild("arm");
  std::vector<std::string> heard;
};

TEST(CurveTest, ASmoothCurvePassesItsKeysWithoutOvershooting) {
  // A steep rise to 9, a slow one to 10 and then a level stretch: a smooth curve with unlimited
  // tangents would swing above 10 here.
  const Curve curve{.keys = {{0, Vec3(0)}, {0.1f, Vec3(9)}, {1, Vec3(10)}, {2, Vec3(10)}}};
  EXPECT_EQ(curve.At(0.1f).x, 9);
  float last = 0;
  for (float time = -0.5f; time < 2.5f; time += 0.01f) {
    // No sample may fall below the one before or rise above 10, apart from rounding. The loop
    // starts before the first key and ends after the last, so the curve must hold its end values
    // there.
    EXPECT_THAT(curve.At(time).x, testing::AllOf(testing::Ge(last - 1e-4f), testing::Le(10.0001f)));
    last = curve.At(time).x;
  }
}

TEST_F(AnimatorTest, ABoolCrossFadesBetweenStatesFromTheRestPose) {
  Animator& animator = AddFighter();
  RunFrames();
  animator.SetBool("Walking", true);
  RunSeconds(0.1f);
  // Halfway through the fade from rest at 0 to Walk at 1.
  EXPECT_NEAR(arm.LocalPosition().x, 0.5f, 0.15f);

  // Turning back halfway does not jump.
  const float halfway = arm.LocalPosition().x;
  animator.SetBool("Walking", false);
  RunFrames();
  EXPECT_NEAR(arm.LocalPosition().x, halfway, 0.15f);
  RunSeconds(0.3f);
  EXPECT_EQ(arm.LocalPosition(), Vec3(0, 1, 0));
}

TEST_F(AnimatorTest, EveryEventFiresOnceAtAnyFrameRateAndAFinalStateStays) {
  Animator& animator = AddFighter();
  // With frames of 0.25, Hit at 0.3 and End at 0.5 fall into the same step, and both must still
  // fire, in order.
  for (const float frame : {kFrame, 0.25f}) {
    heard.clear();
    animator.SetTrigger("Attack");
    RunSeconds(2, frame);
    EXPECT_THAT(heard, testing::ElementsAre("Begin", "Hit", "End"));
    EXPECT_EQ(animator.CurrentState(), "Idle");
  }
  animator.SetTrigger("Die");
  // Attack is also waiting when the next frame comes, yet it cannot lead out of Dead, which is
  // final.
  animator.SetTrigger("Attack");
  RunSeconds(1);
  EXPECT_EQ(animator.CurrentState(), "Dead");
  EXPECT_THROW(animator.Play("Fly"), std::invalid_argument);
}

// Transitions are tested only when something has changed; each of these changes must count.
TEST_F(AnimatorTest, AWaitingTriggerIsTakenAsSoonAsTheStateAllowsIt) {
  Animator& animator = AddFighter();
  animator.SetTrigger("Attack");
  RunFrames();
  EXPECT_EQ(animator.CurrentState(), "Swing");

  // Set during the swing, which nothing but its end leaves: the clip's end, and then the idle
  // state's entry, bring it back into play.
  animator.SetTrigger("Attack");
  RunSeconds(0.4f);
  EXPECT_EQ(animator.CurrentState(), "Swing");
  // The first swing has run for about 0.4 of its 0.5 seconds, and the next 0.2 cross its end. The
  // state reads Swing before and after, so only a Begin heard after this clearing proves that a
  // second swing started.
  heard.clear();
  RunSeconds(0.2f);
  EXPECT_EQ(animator.CurrentState(), "Swing");
  EXPECT_THAT(heard, testing::Contains("Begin"));
  RunSeconds(1);
  EXPECT_EQ(animator.CurrentState(), "Idle");
}

TEST_F(AnimatorTest, ItFreezesWhileDisabledOrTimeStandsAndStartsAfreshAfterHiding) {
  Animator& animator = AddFighter();
  animator.Play("Swing");
  RunSeconds(0.2f);
  const Vec3 frozen = arm.LocalPosition();
  animator.SetEnabled(false);
  // Longer than the whole swing, so any time counted while disabled would carry it to its end.
  RunSeconds(1);
  animator.SetEnabled(true);
  Clock::Get().SetScale(0);
  RunSeconds(1);
  EXPECT_EQ(arm.LocalPosition(), frozen);
  EXPECT_EQ(animator.CurrentState(), "Swing");

  // Unlike disabling, hiding drops the state: the arm is back at rest instead of in mid-swing.
  body.SetActive(false);
  body.SetActive(true);
  RunFrames();
  EXPECT_EQ(arm.LocalPosition(), Vec3(0, 1, 0));
}

TEST_F(AnimatorTest, UnseenItSkipsThePoseButNotEventsRootMotionOrBehaviours) {
  struct EndRootMotion : StateBehaviour {
    void OnStateEnter(Animator& animator) override { animator.appliesRootMotion = false; }
  };
  Animator& animator = AddFighter();
  animator.PoseOnlyWhenSeen(body.Add<SkinnedMeshRenderer>());
  animator.AddBehaviour("Idle", std::make_unique<EndRootMotion>());
  animator.appliesRootMotion = true;
  animator.speed = 2;
  body.SetEuler({0, 90, 0});
  animator.SetBool("Walking", true);
  // At speed 2 this plays 2.2 seconds of the stride. Step is passed at 0.5 and 1.5, and the travel
  // is 2.2 times 2, or 4.4, along x because the body is turned by 90 degrees.
  RunSeconds(1.1f);

  EXPECT_THAT(heard, testing::ElementsAre("Step", "Step"));
  EXPECT_NEAR(body.Position().x, 4.4f, 0.1f);
  // Walk holds the arm at 1, but that is not written until ApplyPose asks for it.
  EXPECT_EQ(arm.LocalPosition().x, 0);
  animator.ApplyPose();
  EXPECT_EQ(arm.LocalPosition().x, 1);

  animator.SetBool("Walking", false);
  RunFrames();
  EXPECT_FALSE(animator.appliesRootMotion);
}

}  // namespace
}  // namespace morvane
