/*
 * Builds the meshes of a lock once and hangs them under each door as a small tree of named parts,
 * with a close-up camera and an animator. The animation clips find the parts by name, so the names
 * given in Add and in PickingGraph have to match. The wrench is a child of the knob and so follows
 * its twist, while the pick moves by itself. Setting "Open" leads from the resting clip to the
 * picking one, and clearing it leads back.
 */
#include "scenes/models/door_lock.h"

#include "core/layers.h"
#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "scenes/models/shape_builder.h"

namespace morvane {
namespace {

constexpr float kSeenFrom = 14;
// How far the knob's front stands out from the lock's origin. The keyway and both tools are placed
// by it.
constexpr float kFace = 0.024f;
constexpr Vec3 kCloseUpOffset{0, 0.03f, 0.3f};
constexpr float kCloseUpReach = 1;

// A little glow keeps it readable in a porch's shade.
constexpr Surface kBrass{.color = Rgb(0xD9A441), .gloss = 0.6f, .glow = 0.25f};
constexpr Surface kSteel{.color = Rgb(0xC9CED8), .gloss = 0.8f, .glow = 0.3f};
constexpr Surface kGrip{.color = Rgb(0xC8452F), .glow = 0.25f};
constexpr Surface kKeyway{.color = Rgb(0x1A1410)};

void AddRose(ShapeBuilder& shapes, const std::vector<LatheStep>& profile,
             const std::vector<Surface>& surfaces) {
  constexpr int kSides = 20;
  // A lathe rises along y, and this turns that axis to +z, out of the door. The turn lasts as long
  // as the variable, so it has to be named and to come before the lathe.
  const auto outwards = shapes.Turned({90, 0, 0});
  shapes.AddLathe({}, profile, kSides, surfaces);
}

MeshPtr ModelPlate() {
  // The backing is deep enough to reach a door's sunken panel.
  ShapeBuilder shapes;
  shapes.AddBox({-0.058f, -0.085f, -0.016f}, {0.058f, 0.085f, 0.003f}, kBrass.Shaded(0.55f));
  AddRose(shapes,
          {{0.046f, 0}, {0.045f, 0.006f}, {0.036f, 0.017f}, {0.026f, 0.02f}, {0.023f, 0.016f}},
          {kBrass.Shaded(0.75f), kBrass, kBrass.Shaded(1.1f), kBrass.Shaded(0.5f)});
  return Mesh::Create(shapes.Build());
}

MeshPtr ModelKnob() {
  ShapeBuilder shapes;
  AddRose(shapes, {{0.022f, 0.012f}, {0.022f, kFace - 0.002f}, {0.02f, kFace}, {0, kFace}},
          {kSteel.Shaded(0.6f), kSteel.Shaded(0.8f)});
  // Half a millimetre in front of the knob, so that the two surfaces don't flicker through each
  // other. The disc reaches down to y 0.002 and the slot below reaches up to 0.006, so together
  // they read as one hole.
  shapes.AddDisc({0, 0.007f, kFace + 0.0005f}, Vec2(0.005f), kKeyway);
  shapes.AddPanel({-0.0025f, -0.014f}, {0.0025f, 0.006f}, kFace + 0.0005f, kKeyway);
  return Mesh::Create(shapes.Build());
}

/// A steel shaft that comes out of the keyway, bends at `bend` and ends in a grip.
MeshPtr ModelTool(Vec3 bend, Vec3 end) {
  constexpr float kShaft = 0.0016f;
  constexpr float kHandle = 0.005f;
  const Vec3 gripStart = glm::mix(bend, end, 0.35f);
  ShapeBuilder shapes;
  shapes.AddTube({{{}, kShaft}, {bend, kShaft}, {gripStart, kShaft}}, kSteel);
  // The radius grows from nothing to full between 33% and 35% of the way from bend to end, which
  // closes the grip around the shaft. The shaft runs on to the 35% mark, so no gap shows.
  shapes.AddTube({{glm::mix(bend, end, 0.33f), 0}, {gripStart, kHandle}, {end, kHandle}}, kGrip, 8);
  return Mesh::Create(shapes.Build());
}

Curve Cycle(float seconds, const std::vector<Vec3>& values) {
  Curve curve{.shape = CurveShape::Cyclic};
  // Goes one step past the last value and wraps to the first, so that the loop closes without a
  // jump: four values over 1.6 s give keys at 0, 0.4, 0.8, 1.2 and 1.6, the last equal to the
  // first. `values` must not be empty.
  for (std::size_t index = 0; index <= values.size(); ++index) {
    curve.keys.push_back({seconds * index / values.size(), values[index % values.size()]});
  }
  return curve;
}

AnimatorGraph PickingGraph() {
  constexpr float kSeconds = 1.6f;
  // A scale of zero hides the tools at rest. The picking clip has no scale track, so it counts on
  // their own scale returning once this clip no longer applies.
  const Clip resting{.loops = true,
                     .tracks = {{.target = "pick", .scale = {{{0, Vec3(0)}}}},
                                {.target = "wrench", .scale = {{{0, Vec3(0)}}}}}};
  // Six values against four in the other curves: the rake has a key every 0.27 s and the thrust
  // every 0.4 s, so the motion looks irregular, yet all of them meet again when the clip loops.
  const Curve rake =
      Cycle(kSeconds, {{}, {9, 3, 0}, {-7, 0, 0}, {11, -4, 0}, {-4, 5, 0}, {7, 0, 0}});
  const Curve thrust = Cycle(kSeconds, {{}, {0, 0, -0.012f}, {0, 0, -0.003f}, {0, 0, -0.015f}});
  const Curve twist = Cycle(kSeconds, {{}, {0, 0, 12}, {0, 0, 7}, {0, 0, 24}});
  const Clip picking{.seconds = kSeconds,
                     .loops = true,
                     .tracks = {{.target = "pick", .offset = thrust, .turn = rake},
                                {.target = "Knob", .turn = twist}}};
  return {.states = {{"resting", MakeClip(resting)}, {"picking", MakeClip(picking)}},
          .transitions = {{"resting", "picking", {If("Open")}},
                          {"picking", "resting", {Unless("Open")}}}};
}

Object& AddPart(Object& parent, std::string name, const MeshPtr& mesh, Vec3 position = {}) {
  Object& part = parent.AddChild(std::move(name));
  part.SetLocalPosition(position);
  part.Add<MeshRenderer>(mesh, kSeenFrom);
  return part;
}

}  // namespace

Camera& AddCloseUpCamera(Object& subject, Vec3 offset) {
  constexpr float kAboveThePlayers = 2;
  Object& object = subject.AddChild("closeUp");
  object.SetLocalPosition(offset);
  // From `offset` the subject's origin lies towards -offset. Both are local, so the view turns
  // with the subject. A zero offset would give no direction to look in.
  object.SetLocalRotation(LookRotation(-offset));
  auto& camera = object.Add<Camera>();
  camera.SetEnabled(false);
  camera.depth = kAboveThePlayers;
  // Keeps the picture drawn before it but forgets its depth, so nothing in the player's view can
  // hide the subject. Callers may change this, as DoorLocks::Add does.
  camera.clear = CameraClear::Depth;
  camera.fieldOfView = 45;
  camera.nearClip = 0.03f;
  camera.cullingMask = LayerMask::All().Without({layers::kGun, layers::kMap});
  return camera;
}

DoorLocks::DoorLocks()
    : plate_(ModelPlate()),
      knob_(ModelKnob()),
      pick_(ModelTool({-0.008f, 0, 0.03f}, {-0.13f, -0.035f, 0.12f})),
      wrench_(ModelTool({0, 0, 0.014f}, {0.075f, -0.11f, 0.03f})) {}

Object& DoorLocks::Add(Object& door) const {
  Object& lock = door.AddChild("lock");
  lock.SetSiblingIndex(0);
  AddPart(lock, "plate", plate_);
  Object& knob = AddPart(lock, "Knob", knob_);
  // The wrench enters near the slot's lower end at -0.014, and the pick above it where the slot
  // meets the round hole. Both meshes begin at their own origins, so they come straight out of the
  // knob's face.
  AddPart(knob, "wrench", wrench_, {0, -0.01f, kFace});
  AddPart(lock, "pick", pick_, {0, 0.006f, kFace});
  // From this near, the sky would shine through the door's gap and shadows would be all steps.
  Camera& closeUp = AddCloseUpCamera(lock, kCloseUpOffset);
  closeUp.clear = CameraClear::Color;
  closeUp.farClip = kCloseUpReach;
  lock.Add<Animator>(PickingGraph());
  return lock;
}

}  // namespace morvane
