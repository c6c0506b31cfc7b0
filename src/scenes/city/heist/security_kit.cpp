/*
 * Makes the security parts that the heist builders share: cameras, power boxes, screens, sparkles
 * and usable boxes. SecurityKit caches its meshes by name, so one kit passed from builder to
 * builder makes each named model once. A power box has two stages, the door and the wires behind
 * it, and each is an ElecticBoxDoor with its own tool, rig and close-up. Other code finds some
 * parts by their place among the children, such as a camera's lens or a stage's rig at child 0, so
 * new children must go after those.
 */
#include "scenes/city/heist/security_kit.h"

#include "core/effects/highlights.h"
#include "core/effects/relays.h"
#include "core/layers.h"
#include "core/level_manager.h"
#include "loot/devices.h"
#include "opponents/heist/cameras.h"
#include "opponents/heist/power_box.h"
#include "opponents/player_detection.h"
#include "platform/animation/animator.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/ui/world_text.h"
#include "scenes/city/characters.h"
#include "scenes/models/door_lock.h"

namespace morvane {
namespace {

constexpr float kSeenFrom = 60;
constexpr TextStyle kDisplayStyle{.font = "title", .size = 40, .color = Rgb(0xB8FFC8)};

/// A faint cone along +z, which fades towards its far end.
MeshPtr ModelFieldOfView(float length, float radius) {
  constexpr int kSides = 16;
  constexpr float kLensRadius = 0.06f;
  constexpr float kLensFace = 0.3f;
  // The side may equal kSides: 360 * 16 / 16 is a full turn, which lands on side 0 again and
  // closes the cone.
  const auto corner = [&](int side, bool isFar) {
    const Vec3 outwards = AngleAxis(360.0f * side / kSides, kForward) * kUp;
    return Corner{.position = outwards * (isFar ? radius : kLensRadius) +
                              kForward * (isFar ? length : kLensFace),
                  .normal = outwards,
                  .surface = {.color = {1, 1, 1, isFar ? 0.08f : 0.5f}}};
  };
  ShapeBuilder shapes(Shading::Sprite);
  for (int side = 0; side < kSides; ++side) {
    shapes.AddQuad(corner(side, false), corner(side + 1, false), corner(side + 1, true),
                   corner(side, true));
  }
  return Mesh::Create(shapes.Build());
}

ClipPtr SweepClip(float degrees) {
  constexpr float kSeconds = 12;
  // The first and last keys are equal, so the loop has no jump. With 40 degrees the camera swings
  // from -40 to 40 in 6 seconds and back in the next 6.
  const Curve turn{
      .keys = {{0, kUp * -degrees}, {kSeconds / 2, kUp * degrees}, {kSeconds, kUp * -degrees}},
      .shape = CurveShape::Cyclic};
  return MakeClip({.seconds = kSeconds, .loops = true, .tracks = {{.turn = turn}}});
}

/// While the bool "Open" is set, the child "tool" turns there and back.
AnimatorGraph WorkingGraph(Vec3 turn) {
  constexpr float kSeconds = 0.7f;
  // The stroke is back at zero after 0.7 seconds, so it can repeat without a jerk.
  const Curve stroke{.keys = {{0, {}}, {kSeconds / 2, turn}, {kSeconds, {}}}};
  const Clip working{
      .seconds = kSeconds, .loops = true, .tracks = {{.target = "tool", .turn = stroke}}};
  return {.states = {{"resting"}, {"working", MakeClip(working)}},
          .transitions = {{"resting", "working", {If("Open")}},
                          {"working", "resting", {Unless("Open")}}}};
}

// What sets one stage of a power box apart from the other: the tool's model, where it works and
// how it moves.
struct BoxJob {
  std::string_view tool;
  /// Where the tool's tip works, and how far that is from its grip.
  Vec3 spot;
  float toolLength;
  // The turn in degrees at the middle of a stroke, from which the tool returns to zero.
  Vec3 stroke;
};

/// Gives the door or the wires their child 0, their tool and their close-up.
ElecticBoxDoor& AddJob(Object& object, const BoxJob& job, Props& props) {
  constexpr Vec3 kCloseUp{0.12f, 0.1f, 0.75f};
  constexpr Vec3 kToolSlant{-90, -35, 0};
  // The rig must be added before any other child, because AddWires reaches it as child 0.
  Object& rig = object.AddChild("rig");
  Object& tool = rig.AddChild("tool");
  tool.SetLocalPosition(job.spot);
  tool.SetLocalEuler(kToolSlant);
  Object& model = tool.AddChild("model");
  // Hung below the origin by the tool's length, which puts the tip at the origin. The tool then
  // turns about the point where it works and not about its grip.
  model.SetLocalPosition(kUp * -job.toolLength);
  model.Add<MeshRenderer>(props.Model(job.tool));
  tool.SetActive(false);
  rig.Add<Animator>(WorkingGraph(job.stroke));

  Object& focus = object.AddChild("focus");
  focus.SetLocalPosition(job.spot);
  AddCloseUpCamera(focus, kCloseUp);
  auto& work = object.Add<ElecticBoxDoor>();
  work.SecrewDriver = tool;
  return work;
}

ElecticBoxDoor& AddWires(Object& box, SecurityKit& kit) {
  Object& wires = box.AddChild("wires");
  ElecticBoxDoor& work =
      AddJob(wires, {"wireCutter", {-0.125f, -0.02f, 0.14f}, 0.15f, {14, 25, 0}}, kit.props);
  // The wires hang on the rig, next to the tool, so they are children of child 0 and not of the
  // object itself.
  kit.AddPart(wires.Child(0), "redWire");
  kit.AddPart(wires.Child(0), "blueWire");
  // Switched off at first, so that the wires cannot be used while the door is shut. AddPowerBox
  // hands them to the door as its WireCollider.
  MakeUsableBox(wires, {0.56f, 0.76f, 0.1f}, {0, 0, 0.17f}).SetEnabled(false);
  work.RequirdItemnumber = devices::kWireCutter;
  work.ElecticDoor = false;
  work.WireCollider = wires;
  return work;
}

ElecticBoxDoor& AddBoxDoor(Object& box, SecurityKit& kit) {
  constexpr float kSwingSeconds = 0.6f;
  constexpr float kSwing = 125;
  Object& door = box.AddChild("boxDoor");
  // The origin is the hinge, at the panel's right edge. The panel reaches from there to -0.62,
  // which centres it on the box, and the swing turns about the edge.
  door.SetLocalPosition({0.31f, 0, 0.21f});
  ElecticBoxDoor& work =
      AddJob(door, {"screwdriver", {-0.54f, 0, 0.015f}, 0.215f, {0, 120, 0}}, kit.props);
  door.Add<MeshRenderer>(kit.Model("cabinetDoor"), kSeenFrom);
  MakeUsableBox(door, {0.62f, 0.8f, 0.06f}, {-0.31f, 0, 0});
  const Curve swing{.keys = {{0, {}}, {kSwingSeconds, kUp * kSwing}}};
  // The animator has a single clip and no resting state, so it stays disabled to keep the door
  // from swinging open at the start.
  door.Add<Animator>(MakeClip({.seconds = kSwingSeconds, .tracks = {{.turn = swing}}}))
      .SetEnabled(false);
  AddVoice(door, "door");
  return work;
}

/// Crackles while the box is live, and tells one who comes near which tool it takes next.
Collider& AddLiveZone(Object& box, const ElecticBoxDoor& door, SecurityKit& kit) {
  constexpr float kRadius = 2.5f;
  Object& live = box.AddChild("live");
  kit.AddPart(live, "current", Shading::Sprite).Add<AnimateElectricity>().fadeSpeed = 0.25f;
  // AddPowerBox must have set isBank by now. The bank's box gives no such advice.
  if (!door.isBank) {
    // The door is asked when someone enters, not now, so the number is 1 while it is shut and 0
    // from the time it is open.
    live.Add<TrrigerEvents>().TriggerEnterEvent.Add(
        door, [&door] { Level().CheckIsBuyScrewDriver(door.isDoorOpen ? 0 : 1); });
  }
  // Centred one radius ahead, so the zone begins at the box and reaches 5 metres out in front,
  // with little of it behind the wall.
  return MakeSensor(live, SphereForm{kRadius, kForward * kRadius});
}

/// A four-pointed star of light, for a particle.
TexturePtr Glint() {
  constexpr int kSize = 48;
  constexpr float kRaySharpness = 9;
  constexpr float kCore = 0.35f;
  // Drawn at the first call and shared by the later ones.
  static const TexturePtr glint = [] {
    Image picture(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        // Takes the pixel's centre to a range from -1 to 1: column 0 gives about -0.98 and column
        // 47 about 0.98, so the star is symmetrical.
        const Vec2 at = (Vec2(x, y) + 0.5f) * (2.0f / kSize) - 1.0f;
        const Vec2 off = glm::abs(at);
        // Each term is bright along one axis and fades towards its tip. Halfway out on an axis, at
        // (0, 0.5), the first gives 1 * 0.5; on the diagonal, at (0.5, 0.5), both together give
        // about 0.01, so four points remain.
        const float rays = std::exp(-off.x * kRaySharpness) * (1 - off.y) +
                           std::exp(-off.y * kRaySharpness) * (1 - off.x);
        const float core = 1 - glm::smoothstep(0.0f, kCore, glm::length(at));
        // Near the centre the rays and the core add up to more than 1, hence the cap.
        picture.At(x, y) = ToPixel({1, 1, 1, std::min(1.0f, rays + core)});
      }
    }
    return Texture::Create(std::move(picture));
  }();
  return glint;
}

}  // namespace

// The cache goes by name alone, so the shading counts just the first time a name is asked for. A
// model must therefore be requested with the same shading everywhere.
MeshPtr SecurityKit::Model(std::string_view name, Shading shading) {
  MeshPtr& mesh = meshes_[std::string(name)];
  if (!mesh) {
    ShapeBuilder shapes(shading);
    AddPieces(shapes, models_[name]);
    mesh = Mesh::Create(shapes.Build());
  }
  return mesh;
}

// One name serves both the child and its model, so FindDescendant can find a part by the name of
// its model.
Object& SecurityKit::AddPart(Object& parent, std::string name, Shading shading) {
  Object& part = parent.AddChild(name);
  part.Add<MeshRenderer>(Model(name, shading), kSeenFrom);
  return part;
}

Object& SecurityKit::AddCamera(Object& parent, const DataNode& entry) {
  constexpr float kOffTheWall = 0.42f;
  constexpr float kBeamReach = 13;
  constexpr float kBodyRadius = 0.4f;
  entry.AllowOnly({"at", "yaw", "sweep", "drop", "reach", "radius"});
  // The spot the camera looks at, seen from its mount. A positive drop is downwards, and drop and
  // reach must not both be zero, or there would be no direction to look in.
  const Vec3 patch{0, -entry["drop"].As<float>(), entry["reach"].As<float>()};
  const float radius = entry["radius"].As<float>();

  Object& mount = AddPlaced(parent, "cameraMount", entry);
  AddPart(mount, "cameraBracket");

  Object& camera = mount.AddChild("cctv");
  camera.SetLocalPosition(kForward * kOffTheWall);
  camera.SetLocalRotation(LookRotation(patch));
  // The lens must stay the camera's first child: callers add their camera component to Child(0).
  Object& lens = camera.AddChild("lens");
  lens.Add<MeshRenderer>(ModelFieldOfView(glm::length(patch), radius), kSeenFrom);
  lens.Get<MeshRenderer>().OwnMaterial().color = CaAiSuperMarkeet().offColor;
  AddPart(lens, "cameraLamp");
  // With a drop of 3 and a reach of 4 the spot is 5 metres away. A radius of 2 then puts the
  // sphere's centre at 4, so it covers 2 to 6 along the line of sight.
  MakeSensor(lens, SphereForm{radius, kForward * (glm::length(patch) - radius / 2)});
  AddSparks(camera);
  Object& zone = camera.AddChild(std::string(PlayerDetection::kCameraZone));
  // A sphere round the camera itself, so the sweep does not move it, unlike the sensor on the
  // lens.
  MakeSensor(zone, SphereForm{kBeamReach});
  zone.Add<PlayerDetection>();

  camera.SetLayer(layers::kBeamTarget);
  camera.Add<MeshRenderer>(Model("camera"), kSeenFrom);
  camera.Add<SphereCollider>(kBodyRadius).SetTrigger(true);
  // The clip turns the camera with its cone and sensor, while the bracket on the mount stays
  // still.
  camera.Add<Animator>(SweepClip(entry["sweep"].As<float>()));
  AddVoice(camera, "zap");
  camera.Add<DestroyCCtvCam>();
  return camera;
}

CutTheWires& SecurityKit::AddPowerBox(Object& mark, std::string name, bool isBank) {
  constexpr float kSparkleRadius = 0.7f;
  Object& box = mark.AddChild(std::move(name));
  AddPart(box, "cabinet");
  // The wires come first because the door needs them as its WireCollider.
  ElecticBoxDoor& wires = AddWires(box, *this);
  ElecticBoxDoor& door = AddBoxDoor(box, *this);
  door.RequirdItemnumber = isBank ? devices::kGloves : devices::kScrewDriver;
  door.WireCollider = wires.Owner();
  door.isBank = wires.isBank = isBank;
  // It helps him find the box, and has done its job once he has tried the door.
  door.Owner().Add<destroypartile>(AddSparkle(box, "sparkle", kSparkleRadius));

  auto& cut = wires.Owner().Add<CutTheWires>();
  cut.isBank = isBank;
  // This reads door.isBank and keeps a reference to the door, so the door must be fully set up
  // before it.
  cut.BMFColider = AddLiveZone(box, door, *this);
  return cut;
}

Object& AddPlaced(Object& parent, std::string name, const DataNode& entry) {
  Object& object = parent.AddChild(std::move(name));
  object.SetLocalPosition(entry["at"].As<Vec3>());
  object.SetLocalRotation(FromYaw(entry["yaw"].As<float>()));
  return object;
}

// Gives the object the layer and tag of things that can be used, and a trigger box, which does not
// block the way. The collider is returned so that a caller can switch it off for a time, as
// AddWires does.
Collider& MakeUsableBox(Object& object, Vec3 size, Vec3 centre) {
  object.SetLayer(layers::kDefault);
  object.SetTag(kUsableTag);
  Collider& box = object.Add<BoxCollider>(size, centre);
  box.SetTrigger(true);
  return box;
}

WorldText& AddDisplay(Object& parent, std::string text, Vec3 position, float letterHeight) {
  Object& display = parent.AddChild("display");
  display.SetLocalPosition(position);
  // Half a turn makes the letters face +z, the side on which the callers' devices have their
  // front.
  display.SetLocalRotation(FromYaw(180));
  return display.Add<WorldText>(std::move(text), kDisplayStyle, letterHeight);
}

TexturePtr ScreenPicture(std::string_view text, Color color) {
  constexpr int kWidth = 192;
  constexpr int kHeight = 112;
  constexpr float kBackground = 0.15f;
  const Image letters = RasterizeText(text, kDisplayStyle);
  // Text that is too large widens the picture instead of being cut off, so long words change its
  // proportions.
  Image picture(std::max(kWidth, letters.Width()), std::max(kHeight, letters.Height()));
  picture.Paste(letters, (picture.Width() - letters.Width()) / 2,
                (picture.Height() - letters.Height()) / 2);
  for (Pixel& pixel : picture.Pixels()) {
    // The letters' alpha becomes brightness and the result is opaque. Bare screen has alpha 0 and
    // is lifted to 0.15 of the colour, so it glows faintly. The style's own colour plays no part.
    pixel = ToPixel({Vec3(color) * std::max(kBackground, ToColor(pixel).a), 1});
  }
  return Texture::Create(std::move(picture));
}

Object& AddSparkle(Object& parent, std::string name, float radius) {
  Object& sparkle = parent.AddChild(std::move(name));
  // The size grows with the radius up to 2.4 and then stays at 0.3. The power box's 0.7 gives
  // 0.0875, and a rate of 10 + 8 * 0.7 = 15.6.
  const float size = std::min(radius / 8, 0.3f);
  sparkle.Add<ParticleSystem>(ParticleSettings{.rate = 10 + 8 * radius,
                                               .startLifetime = 1.4f,
                                               .radius = radius,
                                               .speed = radius / 3,
                                               .startSize = size,
                                               .endSize = size / 3,
                                               .startColor = Rgb(0xFFE14D),
                                               .endColor = Rgb(0xFFE14D, 0)});
  return sparkle;
}

Object& AddGlints(Object& parent, std::string name, Vec3 size) {
  constexpr float kHeightShare = 0.08f;
  Object& glints = parent.AddChild(std::move(name));
  glints.SetLocalPosition(kUp * size.y);
  // The rate follows the area and the stretch fits the round source to it. For 2 by 4 metres that
  // is 32 glints a second and a radius of 2, narrowed by 2 / 4 to 1 across. The length must not be
  // zero.
  glints.Add<ParticleSystem>(ParticleSettings{.rate = 4 * size.x * size.z,
                                              .startLifetime = 1,
                                              .radius = size.z / 2,
                                              .radiusStretch = {size.x / size.z, kHeightShare, 1},
                                              .spread = 30,
                                              .speed = 0.15f,
                                              .startSize = 0.55f,
                                              .endSize = 0.15f,
                                              .startColor = Rgb(0xFFF2A8),
                                              .endColor = Rgb(0xFFD23C, 0),
                                              .spin = 120,
                                              .texture = Glint()});
  return glints;
}

Object& AddSparks(Object& parent) {
  Object& sparks = parent.AddChild("sparks");
  // Does not play by itself, so the sparks wait until something starts them.
  sparks.Add<ParticleSystem>(ParticleSettings{.rate = 70,
                                              .playsOnEnable = false,
                                              .startLifetime = 0.6f,
                                              .spread = 140,
                                              .speed = 2.2f,
                                              .acceleration = {0, -6, 0},
                                              .variety = 0.7f,
                                              .startSize = 0.07f,
                                              .endSize = 0.02f,
                                              .startColor = Rgb(0xFFF3B0),
                                              .endColor = Rgb(0xFF8A20)});
  return sparks;
}

}  // namespace morvane
