/*
 * Assembles people and their animation. Dress builds the bones, binds the skinned mesh to them and
 * adds the shadow and grips; Animate looks for that mesh, so it has to come later. Clips are read
 * on first use and kept in a map that all graphs share. ActivityGraph turns an ordered list of
 * activities into states and transitions, with earlier entries taking precedence.
 */
#include "scenes/models/people.h"

#include "platform/render/blob_shadow.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/storage/files.h"
#include "scenes/models/people/look.h"
#include "scenes/models/people/person_clips.h"

namespace morvane {
namespace {

constexpr float kDetailedUntil = 16;
constexpr float kVisibleUntil = 85;
constexpr float kStandingHeight = 1.7f;

// The result is indexed by bone. A parent is looked up among the bones already made, so the
// skeleton must list each parent before its children.
std::vector<Object*> AddBones(Object& body, const BodyBuild& build) {
  std::vector<Object*> bones;
  for (int index = 0; index < kBoneCount; ++index) {
    const auto bone = static_cast<Bone>(index);
    const bool isRoot = bone == Bone::Hips;
    Object& parent = isRoot ? body : *bones[IndexOf(ParentOf(bone))];
    Object& joint = parent.AddChild(std::string(kBoneNames[index]));
    // The build gives joints in the body's frame, while an object's position is relative to its
    // parent, so the parent's joint is subtracted. The hips hang directly on the body and keep
    // theirs.
    joint.SetLocalPosition(build.JointOf(bone) - (isRoot ? Vec3() : build.JointOf(ParentOf(bone))));
    bones.push_back(&joint);
  }
  return bones;
}

/// How far the arms hang out, in degrees, to clear a belly or a skirt.
float ArmSplay(const PersonLook& look) {
  const float bulge = std::max(0.0f, look.build.waist - look.build.shoulders + 0.06f);
  return 7 + bulge * 130 + (look.skirtHem ? 6 : 0);
}

/// Lays the shadow under the body as it is posed: beneath the hips, as long as the body lies and
/// as tall as the head stands, so that someone lying down has it under him, not at his feet.
class BodyShadow : public Component {
 public:
  BodyShadow(Object& hips, Object& head, float width) : hips_(hips), head_(head), width_(width) {}

  void OnAfterFrame() override {
    // The crown stands this far above the head's joint.
    constexpr float kCrown = 0.2f;
    // Measuring in the body's frame keeps the result independent of where the person stands, how
    // he is turned and how he is scaled.
    const Object& body = *Owner().Parent();
    const Vec3 hips = body.PointToLocal(hips_->Position());
    const Vec3 head = body.PointToLocal(head_->Position());
    const Vec2 lying(head.x - hips.x, head.z - hips.z);
    const float length = glm::length(lying);
    auto& shadow = Owner().Get<BlobShadow>();
    // The hips are taken as the middle of the body, so their distance to the head counts twice.
    // With a width of 0.55 and the head 0.6 away, the length is 1.75. Upright it falls back to
    // about the width. The height is clamped because a head may hang below the origin.
    shadow.size = {width_, std::max(head.y + kCrown, 0.0f), std::max(width_, 2 * length + width_)};
    Owner().SetLocalPosition({hips.x, 0, hips.z});
    // When the head is almost above the hips, the direction between them is unsteady or zero, so
    // the shadow is turned only beyond half its width.
    Owner().SetLocalRotation(length > width_ / 2 ? LookRotation({lying.x, 0, lying.y}) : Quat());
  }

 private:
  Handle<Object> hips_;
  Handle<Object> head_;
  float width_;
};

Object& AddGrip(Object& hand, std::string name) {
  Object& grip = hand.AddChild(std::move(name));
  grip.SetLocalPosition({0, -0.055f, 0.005f});
  grip.SetLocalEuler({90, 0, 0});
  return grip;
}

}  // namespace

People::People()
    : looks_(DataNode::Load("people/looks.json")),
      clipFile_(DataNode::Load("people/clips.json")),
      meshes_(AssetPath(kPeopleMeshes)) {}

PersonModel People::Dress(Object& model, std::string_view lookName) {
  const PersonLook look = PersonLook::Read(looks_, lookName);
  Object& body = model.AddChild("Body");
  // Scaling the body scales bones, mesh, shadow and grips together, so the joints can stay in
  // unscaled measures.
  body.SetLocalScale(Vec3(look.build.size));
  const std::vector<Object*> bones = AddBones(body, look.build);
  const auto bone = [&](Bone which) -> Object& { return *bones[IndexOf(which)]; };

  const std::vector<MeshLevel> levels{
      {meshes_.Get(lookName), kDetailedUntil},
      {meshes_.Get(std::string(lookName).append(kDistantSuffix)), kVisibleUntil}};
  body.Add<SkinnedMeshRenderer>(levels).BindBones(bones);
  const float width = 2 * look.build.shoulders + 0.15f;
  Object& shadow = body.AddChild("Shadow");
  shadow.Add<BlobShadow>(Vec3(width, kStandingHeight, width));
  // Each frame it resizes the BlobShadow on the same object, so the two must stay together.
  shadow.Add<BodyShadow>(bone(Bone::Hips), bone(Bone::Head), width);
  for (const Side side : kBothSides) {
    bone(OnSide(Bone::LeftArm, side)).SetLocalEuler({0, 0, SignOf(side) * ArmSplay(look)});
  }
  return {.spine = bone(Bone::Spine),
          .head = bone(Bone::Head),
          .rightGrip = AddGrip(bone(Bone::RightHand), "RightGrip"),
          .leftGrip = AddGrip(bone(Bone::LeftHand), "LeftGrip")};
}

Animator& People::Animate(Object& model, AnimatorGraph graph) {
  // Inactive objects are searched as well, so a person who is still hidden can be animated. The
  // check comes before the animator is added, so a failed call leaves the model unchanged.
  auto* renderer = model.FindInChildren<SkinnedMeshRenderer>(Inactive::Include);
  if (!renderer) throw std::logic_error(model.Path() + " is animated before it is dressed");
  Animator& animator = model.Add<Animator>(std::move(graph));
  animator.PoseOnlyWhenSeen(*renderer);
  return animator;
}

Animator& People::Animate(Object& model, std::string_view clip) {
  return Animate(model, {.states = {{std::string(clip), GetClip(clip)}}});
}

Object& People::Give(Object& grip, std::string_view prop) {
  Object& held = grip.AddChild(std::string(prop));
  // Props share the body's outer distance, so that a prop does not linger after its holder has
  // gone.
  held.Add<MeshRenderer>(props_.Model(prop), kVisibleUntil);
  return held;
}

ClipPtr People::GetClip(std::string_view name) {
  // The lookup adds an empty entry for a new name. If reading the clip throws, the entry stays
  // empty and the next call tries again.
  ClipPtr& clip = clips_[std::string(name)];
  if (!clip) clip = MakeClip(ReadPersonClip(clipFile_, name));
  return clip;
}

// With Run before Walk, Run needs Running, Walk needs Walking without Running, and Idle needs
// neither.
AnimatorGraph People::ActivityGraph(std::string_view idleClip,
                                    const std::vector<Activity>& activities) {
  AnimatorGraph graph{.states = {{"Idle", GetClip(idleClip)}}};
  const auto entryOf = [](const Activity& activity) {
    return activity.leadIn.empty() ? activity.state : activity.leadIn;
  };
  const auto enterFromOthers = [&](const std::string& state, const std::vector<Condition>& when) {
    if (state != "Idle") graph.transitions.push_back({"Idle", state, when});
    for (const Activity& other : activities) {
      // Compares entry states, so that an activity already under way is not sent back into its own
      // lead-in. Transitions leave from the other activity's main state, so a lead-in is not cut
      // short.
      if (entryOf(other) == state) continue;
      graph.transitions.push_back({other.state, state, when, other.playsThrough});
    }
  };

  std::vector<Condition> noneBefore;
  for (const Activity& activity : activities) {
    graph.states.push_back({activity.state, GetClip(activity.clip), activity.speed});
    if (!activity.leadIn.empty()) {
      graph.states.push_back({activity.leadIn, GetClip(activity.leadIn)});
      // Has no condition, so the lead-in passes on to its activity by itself.
      graph.transitions.push_back({activity.leadIn, activity.state});
    }
    // While this activity is wired, the list ends with its own bool set. Afterwards that entry is
    // turned round, so later activities require it to be unset.
    noneBefore.push_back(If(activity.parameter));
    enterFromOthers(entryOf(activity), noneBefore);
    noneBefore.back() = Unless(activity.parameter);
  }
  // Must follow the loop, when the list says that every bool is unset.
  enterFromOthers("Idle", noneBefore);
  return graph;
}

AnimatorGraph People::EverydayGraph() {
  // The order is the priority: someone both Running and Walking runs.
  return ActivityGraph("idle", {{"Run", "run", "Running"},
                                {"Walk", "walk", "Walking"},
                                {"Sit", "sit", "Sitting"},
                                {"Talk", "talk", "Talking"}});
}

std::vector<std::string> People::Looks(std::string_view prefix) const {
  std::vector<std::string> names;
  for (const auto& [name, look] : looks_.Members()) {
    if (name.starts_with(prefix)) names.push_back(name);
  }
  return names;
}

}  // namespace morvane
