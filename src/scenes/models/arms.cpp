/*
 * Models the player's hands and sleeves in code and joins them to an animated pair of arms. The
 * constructor loads the table of kinds, grips, colours and motions, and Dress turns one kind into
 * child objects and an animation graph. Hand and sleeve are built as a single mesh for each grip,
 * kept for later use and shared by both sides, with the left arm mirrored by a negative scale. The
 * hands share one material, so a change to it shows on all arms of the kit.
 */
#include "scenes/models/arms.h"

#include "platform/animation/clip_file.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"

// A right arm is modelled about what it grips: the handle runs along y, the forearm comes in
// along +z, and the back of the hand faces +x.

namespace morvane {
namespace {

constexpr float kSlowestSway = 0.5f;
/// Sways a second for each metre a second.
constexpr float kSwayPerMetre = 0.27f;
/// A little glow keeps the shaded side of a hand from looking grey.
constexpr Surface kFlesh{.glow = 0.12f};

struct Finger {
  float height;
  // The three bones take 0.38 + 0.3 + 0.22 = 0.9 of this, and the rounded tip adds a little more.
  float length;
  float radius;
};

// Ordered from the topmost finger to the lowest. The "curls" of a grip are matched to them by
// index, so they have to be in the same order.
constexpr std::array<Finger, 4> kFingers{{{0.031f, 0.094f, 0.0116f},
                                          {0.0095f, 0.1f, 0.012f},
                                          {-0.0115f, 0.094f, 0.0114f},
                                          {-0.031f, 0.078f, 0.0102f}}};

/// An upright oval across the arm.
struct Section {
  Vec3 centre;
  Vec2 radii;
};

// Joins the sections into one skin, in the order given. There may be fewer surfaces than rings, as
// the last one is repeated, but there must be at least one.
void AddSections(ShapeBuilder& shapes, const std::vector<Section>& sections,
                 const std::vector<Surface>& surfaces) {
  constexpr int kSides = 10;
  Loft loft{.surfaceAt = [&](int ring, int) {
    return surfaces[std::min<size_t>(ring, surfaces.size() - 1)];
  }};
  for (const Section& section : sections) {
    std::vector<Vec3>& ring = loft.rings.emplace_back();
    for (int side = 0; side < kSides; ++side) {
      // Ten corners 36 degrees apart, starting at +x. The first is not repeated at the end of the
      // ring.
      const float angle = 2 * kPi * side / kSides;
      ring.push_back(section.centre +
                     Vec3(Vec2(std::cos(angle), std::sin(angle)) * section.radii, 0));
    }
  }
  shapes.AddLoft(loft);
}

/// A tube through the joints, with a round tip.
void AddDigit(ShapeBuilder& shapes, std::vector<TubeStep> joints) {
  // A copy and not a reference, since the push_back calls below may move the joints in memory. At
  // least two joints are needed to give the tip a direction.
  const TubeStep tip = joints.back();
  const Vec3 onward = Direction(tip.position - joints[joints.size() - 2].position) * tip.radius;
  // Two more rings make the round end: 0.7 of the radius at 0.65 of the way, then a point one
  // radius beyond the last joint.
  joints.push_back({tip.position + onward * 0.65f, tip.radius * 0.7f});
  joints.push_back({tip.position + onward, 0});
  shapes.AddTube(joints, kFlesh, 7);
}

/// `curl` is the bend at each of its three joints, in degrees.
void AddFinger(ShapeBuilder& shapes, const Finger& finger, float curl, float spread) {
  Vec3 joint(0.031f, finger.height, 0.004f);
  // The tube starts 0.03 behind the knuckle, inside the palm and slightly nearer its middle, so
  // that no gap shows where finger and hand meet.
  std::vector<TubeStep> joints{{joint - Vec3(0, finger.height * 0.15f, 0.03f), finger.radius},
                               {joint, finger.radius * 1.18f}};
  float heading = 0;
  float thickness = finger.radius * 1.1f;
  for (const float share : {0.38f, 0.3f, 0.22f}) {
    // The bend adds up from joint to joint: a curl of 30 gives headings of -30, -60 and -90. The
    // minus sign turns the finger away from the back of the hand, towards the palm.
    heading -= curl;
    thickness *= 0.93f;
    // The spread is scaled by the finger's height, so fingers above the middle fan upwards and
    // those below it downwards. At 0 they stay level.
    joint += (FromYaw(heading) * kForward + kUp * finger.height * spread) * finger.length * share;
    joints.push_back({joint, thickness});
  }
  AddDigit(shapes, joints);
}

MeshData ModelHand(const DataNode& grip) {
  grip.AllowOnly({"curls", "spread", "thumb"});
  const auto curls = grip["curls"].As<std::vector<float>>();
  // Checked before the loop below, which indexes the curls by finger.
  if (curls.size() != kFingers.size()) grip["curls"].Fail("expected one for each finger");

  ShapeBuilder shapes(Shading::Person);
  // The sections run forward from inside the sleeve to the knuckles, and the last has no radius,
  // which closes the front of the palm.
  AddSections(shapes,
              {{{0.024f, -0.007f, -0.127f}, {0.024f, 0.03f}},  // In the cuff.
               {{0.024f, -0.003f, -0.09f}, {0.022f, 0.028f}},  // Wrist.
               {{0.025f, 0, -0.058f}, {0.024f, 0.041f}},       // Heel of the hand.
               {{0.03f, 0, -0.015f}, {0.019f, 0.046f}},
               {{0.031f, 0, 0.008f}, {0.012f, 0.041f}},  // Knuckles.
               {{0.031f, 0, 0.012f}, {0, 0}}},
              {kFlesh});
  for (size_t index = 0; index < kFingers.size(); ++index) {
    AddFinger(shapes, kFingers[index], curls[index], grip.Or("spread", 0.0f));
  }
  // The root of the thumb is the same for all grips. A grip gives just the last two points, so
  // that the thumb can close round different handles.
  const Vec3 thumbKnuckle = grip["thumb"][0].As<Vec3>();
  AddDigit(shapes, {{{0.02f, 0.006f, -0.082f}, 0.017f},
                    {{0.006f, 0.028f, -0.052f}, 0.02f},
                    {thumbKnuckle, 0.0142f},
                    {grip["thumb"][1].As<Vec3>(), 0.012f}});
  return shapes.Build();
}

MeshData ModelSleeve(const DataNode& colors) {
  const Surface cloth{.color = colors["sleeve"].As<Color>(), .glow = 0.1f};
  const Surface stripe = cloth.Colored(colors["stripe"].As<Color>());
  const Surface cuff = cloth.Shaded(0.8f);
  // `back` is the distance behind the grip. The drop starts at 0.12 and grows by half of what lies
  // beyond: 0.04 at 0.2 and 0.34 at 0.8.
  const auto at = [](float back, float radius) {
    // The wrist is bent, so that the arm comes up from below however the hand is tilted.
    const float drop = std::max(0.0f, back - 0.12f) * 0.5f;
    return Section{{0.024f, -0.006f - drop, -back}, {radius * 0.88f, radius * 1.05f}};
  };
  ShapeBuilder shapes(Shading::Person);
  // The first ring is narrower and lies behind the second, so the cuff's edge folds inwards round
  // the wrist. Nine rings leave eight bands between them, one for each surface, so adding a ring
  // calls for a surface at the same place or the stripes shift.
  AddSections(shapes,
              {at(0.125f, 0.02f), at(0.118f, 0.037f), at(0.155f, 0.038f), at(0.17f, 0.046f),
               at(0.2f, 0.049f), at(0.235f, 0.052f), at(0.275f, 0.054f), at(0.31f, 0.056f),
               at(0.8f, 0.068f)},
              {cuff, cuff, cloth, cloth, stripe, cloth, stripe, cloth});
  return shapes.Build();
}

}  // namespace

ArmsKit::ArmsKit() : table_(DataNode::Load("people/arms.json")) {
  // The order sets the indices in skinTextures: skin is 0, with which the material starts, and
  // gloves is 1. One pixel is enough, since the whole hand has one colour.
  for (const char* name : {"skin", "gloves"}) {
    skinTextures.push_back(
        Texture::Create(Image(1, 1, ToPixel(table_["colors"][name].As<Color>()))));
  }
  skin = MakeMaterial({.shading = Shading::Person, .texture = skinTextures.front()});
}

Animator& ArmsKit::Dress(Object& arms, std::string_view kind) {
  const DataNode table = table_["kinds"][kind];
  table.AllowOnly({"right", "left", "holds", "heldAt", "heldTurn", "actions"});
  Object& right = AddArm(arms, "Right", table["right"], false);
  // A one-handed kind still gets a left arm, placed by the right one's numbers and then hidden, so
  // the child "Left" exists for every kind.
  Object& left = AddArm(arms, "Left", table[table.Has("left") ? "left" : "right"], true);
  left.SetActive(table.Has("left"));
  if (table.Has("holds")) {
    Object& held = right.AddChild("Held");
    held.SetLocalPosition(table.Or("heldAt", Vec3()));
    // Unless the kind says otherwise, the tool takes the turn of the right arm and so lines up
    // with the grip.
    held.SetLocalEuler(table.Or("heldTurn", table["right"]["turn"].As<Vec3>()));
    held.Add<MeshRenderer>(props_.Model(table["holds"].As<std::string>()));
  }

  // The two tests split the speeds without a gap or an overlap: at exactly 0.5 the arms idle, and
  // just above it they move.
  AnimatorGraph graph{
      .states = {{"Draw", Motion("draw")},
                 {"Idle", Motion("idle")},
                 {"Move", Motion("move"), kSwayPerMetre, "playerSpeed"}},
      .transitions = {
          {.from = "Draw", .to = "Idle"},
          {.from = "Idle", .to = "Move", .when = {IfAbove("playerSpeed", kSlowestSway)}},
          {.from = "Move", .to = "Idle", .when = {IfAtMost("playerSpeed", kSlowestSway)}}}};
  if (table.Has("actions")) {
    constexpr float kQuickFade = 0.05f;
    for (const auto& [trigger, motion] : table["actions"].Members()) {
      graph.states.push_back({trigger, Motion(motion.As<std::string>())});
      // This transition names no state to leave, and goes in front of those already listed. The
      // way back to Idle is added at the end, and has no condition, like the one that leaves Draw.
      graph.transitions.insert(graph.transitions.begin(),
                               {.to = trigger, .when = {If(trigger)}, .fadeSeconds = kQuickFade});
      graph.transitions.push_back({.from = trigger, .to = "Idle"});
    }
  }
  return arms.Add<Animator>(std::move(graph));
}

// A left arm is placed as a right one would be, and mirrored. The outer object is the one that is
// animated, so that clips turn both arms about the view's own axes.
Object& ArmsKit::AddArm(Object& arms, std::string name, const DataNode& placement, bool isLeft) {
  placement.AllowOnly({"grip", "at", "turn"});
  const float side = isLeft ? -1 : 1;
  Object& pivot = arms.AddChild(std::move(name));
  // Mirroring flips x in the position, and in the turn it flips the angles about y and z but keeps
  // the one about x. A turn of (10, 20, 30) becomes (10, -20, -30) on the left.
  pivot.SetLocalPosition(placement["at"].As<Vec3>() * Vec3(side, 1, 1));
  Object& arm = pivot.AddChild("Arm");
  arm.SetLocalEuler(placement["turn"].As<Vec3>() * Vec3(1, side, side));
  arm.SetLocalScale({side, 1, 1});
  arm.Add<MeshRenderer>(ArmMesh(placement["grip"].As<std::string>()));
  return pivot;
}

MeshPtr ArmsKit::ArmMesh(const std::string& grip) {
  // A grip not seen before gets an empty entry here, which the reference then fills in place.
  MeshPtr& mesh = armMeshes_[grip];
  if (!mesh) {
    MeshData arm = ModelHand(table_["grips"][grip]);
    // The material has to be set before the sleeve is appended, while the hand's part is the first
    // one. The sleeve keeps its own colours and does not change with the gloves.
    arm.parts.front().material = skin;
    arm.Append(ModelSleeve(table_["colors"]));
    mesh = Mesh::Create(std::move(arm));
  }
  return mesh;
}

ClipPtr ArmsKit::Motion(const std::string& name) const {
  return MakeClip(ReadClip(table_["motions"][name]));
}

}  // namespace morvane
