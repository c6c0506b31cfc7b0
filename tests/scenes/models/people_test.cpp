/*
 * Dresses people and first-person arms from their data files, runs their animations and measures
 * the bones that result. Most tests let frames pass and then call ApplyPose before they read a
 * position, so that they measure the current pose. The limits are distances and times in the
 * world, so new clips, looks or props are held to them as soon as they are in the data.
 */
#include "scenes/models/people.h"

#include "platform/render/blob_shadow.h"
#include "platform/render/mesh_renderer.h"
#include "scenes/models/arms.h"
#include "support/engine_test.h"

namespace morvane {
namespace {

class PeopleTest : public EngineTest {
 protected:
  People people;
};

TEST_F(PeopleTest, EveryLookStaysWithinItsTrianglesAndEveryPropCanBeHeld) {
  for (const std::string& look : people.Looks()) {
    Object& model = Create();
    people.Dress(model, look);
    EXPECT_LT(model.FindInChildren<MeshRenderer>()->GetMesh()->TriangleCount(), 1900) << look;
  }
  const PersonModel holder = people.Dress(Create(), "thief");
  for (const auto& [prop, pieces] : DataNode::Load("people/props.json").Members()) {
    EXPECT_LT(
        glm::length(people.Give(holder.rightGrip, prop).Get<MeshRenderer>().WorldBounds().Size()),
        1);
  }
}

TEST_F(PeopleTest, NoClipSinksIntoTheGroundOrJerks) {
  for (const auto& [name, table] : DataNode::Load("people/clips.json")["clips"].Members()) {
    Object& model = Create();
    const PersonModel person = people.Dress(model, "police");
    Animator& animator = people.Animate(model, name);
    std::optional<Vec3> lastHead;
    // Going 0.1 s past the clip's length also holds its end, and what follows it, to these limits.
    for (float time = 0; time < people.GetClip(name)->seconds + 0.1f; time += kFrame) {
      RunFrames();
      animator.ApplyPose();
      for (const char* bone : {"LeftFoot", "RightFoot", "Hips", "Head"}) {
        ASSERT_GT(model.FindDescendant(bone)->Position().y, 0.02f) << name << ", " << bone;
      }
      const Vec3 head = person.head.Position();
      // On the first frame there is no earlier head, so the head is compared with itself and the
      // distance is 0.
      ASSERT_LT(glm::distance(head, lastHead.value_or(head)), 0.15f) << name << " at " << time;
      lastHead = head;
    }
    model.Destroy();
  }
}

TEST_F(PeopleTest, AtTheStatedSpeedsThePlantedFootDoesNotSlide) {
  for (const auto& [parameter, speed] :
       {std::pair("Walking", People::kWalkSpeed), std::pair("Running", People::kRunSpeed)}) {
    Object& model = Create();
    people.Dress(model, "resident1");
    Animator& animator = people.Animate(model, people.EverydayGraph());
    // Both parameters are on, so the stride is measured on someone who talks while moving.
    animator.SetBool("Talking", true);
    animator.SetBool(parameter, true);
    RunSeconds(1);

    // The foot is planted while it passes backwards under the hips.
    const Object& foot = *model.FindDescendant("LeftFoot");
    const auto footAhead = [&] {
      animator.ApplyPose();
      return foot.Position().z;
    };
    // Waiting first for the foot to be well ahead, then for it to fall back past 0.2, makes the
    // measurement start at the beginning of a backward pass and not somewhere within one.
    ASSERT_TRUE(RunUntil([&] { return footAhead() > 0.2f; }));
    ASSERT_TRUE(RunUntil([&] { return footAhead() < 0.2f; }));
    const float start = footAhead();
    const double startTime = Clock::Get().Time();
    ASSERT_TRUE(RunUntil([&] { return footAhead() < -0.2f; }));
    // The model itself stays in place, so the foot's backward speed is the speed at which the body
    // would have to move. Going from 0.2 to -0.2 in 0.2 s, for instance, would mean a speed of 2.
    EXPECT_NEAR((start - footAhead()) / (Clock::Get().Time() - startTime), speed, speed * 0.12f);
  }
}

// Someone who has fallen has his shadow under his body, not a standing one at his feet.
TEST_F(PeopleTest, TheShadowLiesUnderTheBodyAsItIsPosed) {
  Object& model = Create();
  const PersonModel person = people.Dress(model, "thief");
  Animator& animator = people.Animate(model, "fallForward");
  const BlobShadow& shadow = *model.FindInChildren<BlobShadow>();
  RunFrames();
  animator.ApplyPose();
  // The shadow gets a frame after the pose is applied, so that its size is read for that pose.
  RunFrames();
  // This has to be a copy, because the shadow is held by reference and its size changes during the
  // fall.
  const Vec3 standing = shadow.size;
  RunSeconds(people.GetClip("fallForward")->seconds + 0.2f);
  animator.ApplyPose();
  RunFrames();

  const Vec3 hips = model.FindDescendant("Hips")->Position();
  const Vec3 under = shadow.Owner().Position();
  EXPECT_LT(glm::distance(Vec2(under.x, under.z), Vec2(hips.x, hips.z)), 0.05f);
  // The hips must have left the starting point by this much, or a shadow still lying at the feet
  // could pass the check above.
  EXPECT_GT(hips.z, 0.5f);
  EXPECT_GT(standing.y, 1.5f);
  EXPECT_LT(shadow.size.y, 0.6f);
  EXPECT_GT(shadow.size.z, 1.2f);
  // A positive dot product means that the shadow's length points towards the head and not towards
  // the feet.
  EXPECT_GT(glm::dot(shadow.Owner().Forward(), person.head.Position() - hips), 0);
}

TEST_F(PeopleTest, EveryKindOfArmsActsOnItsTriggersAndSharesOneSkin) {
  ArmsKit kit;
  for (const auto& [kind, table] : DataNode::Load("people/arms.json")["kinds"].Members()) {
    SCOPED_TRACE(kind);
    Object& arms = Create();
    Animator& animator = kit.Dress(arms, kind);
    EXPECT_THAT(arms.FindInChildren<MeshRenderer>()->materials, testing::Contains(kit.skin));
    // Kinds without actions are checked for the shared skin alone.
    if (!table.Has("actions")) continue;
    for (const auto& [trigger, motion] : table["actions"].Members()) {
      // The previous action has to be over before the resting position is taken, or the movement
      // would be measured from the middle of that action.
      ASSERT_TRUE(RunUntil([&] { return animator.CurrentState() == "Idle"; }, 2));
      const Vec3 atRest = arms.Child(0).Position();
      animator.SetTrigger(trigger);
      RunSeconds(0.2f);
      EXPECT_GT(glm::distance(arms.Child(0).Position(), atRest), 0.08f);
    }
  }
}

}  // namespace
}  // namespace morvane
