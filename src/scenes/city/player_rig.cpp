/*
 * Assembles the first-person player from data/player.json. The body carries movement, health and
 * footsteps; below it come the head, the eyes' camera, and a second camera that holds the arms and
 * weapons. This nesting matters: ArmsSway looks upwards for the Walker and downwards for the
 * animators. CreatePlayer builds from the body inwards, because each step needs an object made by
 * the one before, and returns the parts for the controls to use.
 */
#include "scenes/city/player_rig.h"

#include <fmt/format.h>

#include "core/layers.h"
#include "core/tags.h"
#include "platform/audio/audio_source.h"
#include "platform/kits/first_person/first_person_player.h"
#include "platform/kits/first_person/head_motion.h"
#include "platform/kits/first_person/look.h"
#include "platform/kits/first_person/use_ray.h"
#include "platform/kits/first_person/walker.h"
#include "platform/kits/first_person/weapons.h"
#include "platform/render/camera.h"
#include "platform/render/spot_light.h"
#include "platform/scene/random.h"
#include "platform/scene/world.h"
#include "platform/storage/data_file.h"
#include "scenes/models/arms.h"

namespace morvane {
namespace {

constexpr float kEyeHeight = 1.65f;
/// Within his own girth, so that nothing is dropped through a wall that he stands at.
constexpr Vec3 kDropPoint{0, 0.2f, 0.25f};
constexpr float kDetectionRadius = 0.45f;
constexpr float kFieldOfView = 62;

// What he can stand on. The weapons use the same set with people added.
constexpr LayerMask kSolids = layers::kScenery.With({layers::kVehicle, layers::kTraffic});
constexpr LayerMask kPeople{layers::kPeople, layers::kPedestrian};

/// Tells the arms below its object how fast the player goes.
class ArmsSway : public Component {
 public:
  // Looks the animators up anew each frame, so arms that AddWeapons adds later are reached too. An
  // object with a Walker must be among the parents.
  void OnFrame() override {
    const float speed = Owner().FindInParents<Walker>()->Speed();
    for (Animator* arms : Owner().AllInChildren<Animator>()) arms->SetFloat("playerSpeed", speed);
  }
};

// A missing key gives a null clip, which stands for a weapon without that sound.
SoundClip OptionalSound(const DataNode& entry, std::string_view key) {
  return entry.Has(key) ? LoadSound(entry[key].As<std::string>()) : nullptr;
}

// The name serves both as the key in the data and as the child object's name. The number must be
// given, while the rest falls back to zero, false or no sound.
Weapon& AddWeapon(Object& holder, const DataNode& weapons, const std::string& name) {
  const DataNode entry = weapons[name];
  entry.AllowOnly(
      {"number", "damage", "reach", "windUp", "repeat", "breaksGlass", "swingSound", "hitSound"});
  return holder.AddChild(name).Add<Weapon>(
      WeaponSettings{.number = entry["number"].As<int>(),
                     .damage = entry.Or("damage", 0),
                     .reach = entry.Or("reach", 0.0f),
                     .windUpSeconds = entry.Or("windUp", 0.0f),
                     .repeatSeconds = entry.Or("repeat", 0.0f),
                     .breaksGlass = entry.Or("breaksGlass", false),
                     .swingSound = OptionalSound(entry, "swingSound"),
                     .hitSound = OptionalSound(entry, "hitSound")});
}

void ShowBlows(Weapon& weapon, Animator& arms) {
  weapon.swung.Add(arms, [&arms] {
    // A blow while these arms are not running sets no trigger, so none is left waiting for when
    // they start.
    if (arms.IsRunning()) arms.SetTrigger("Attack");
  });
}

WeaponHolder& AddWeapons(Object& parent, const DataNode& weapons, ArmsKit& kit, Animator& bare) {
  Object& holder = parent.AddChild("playerWeapon");
  // Bare hands use the arms that already hang from the weapon camera, while the weapons in the
  // loop below are dressed with arms of their own.
  ShowBlows(AddWeapon(holder, weapons, "hands"), bare);
  // Held like a weapon but without a Weapon component, so it strikes no blows. It starts switched
  // off.
  Object& flashlight = holder.AddChild("flashlight");
  kit.Dress(flashlight, "flashlight");
  flashlight.Add<SpotLight>();
  flashlight.SetActive(false);
  for (const char* name : {"knife", "map", "crowbar", "stunGun"}) {
    Weapon& weapon = AddWeapon(holder, weapons, name);
    ShowBlows(weapon, kit.Dress(weapon.Owner(), name));
  }
  holder.Add<AudioSource>();
  auto& component = holder.Add<WeaponHolder>();
  component.layers = kSolids.With(kPeople);
  return component;
}

Camera& AddEyes(Object& head) {
  Object& eyes = head.AddChild("playerCamera");
  eyes.Add<HeadMotion>();
  eyes.Add<AudioListener>();
  auto& camera = eyes.Add<Camera>();
  camera.fieldOfView = kFieldOfView;
  // The gun layer is left to the weapon camera; drawn here as well, the arms would appear twice.
  camera.cullingMask = LayerMask::All().Without({layers::kGun, layers::kMap});
  return camera;
}

Camera& AddWeaponCamera(Object& eyes) {
  Object& object = eyes.AddChild("WeaponCamera");
  object.SetLayer(layers::kGun);
  object.Add<ArmsSway>();
  auto& camera = object.Add<Camera>();
  // Draws after the eyes' camera and clears depth alone, so the world's picture stays and the arms
  // lie over it even when he stands against a wall. The close near plane keeps hands at the lens
  // from being cut off.
  camera.depth = 1;
  camera.clear = CameraClear::Depth;
  camera.cullingMask = {layers::kGun};
  camera.nearClip = 0.05f;
  camera.farClip = 15;
  return camera;
}

/// Running lands harder than walking, and sounds it.
void AddFootsteps(Walker& walker) {
  const DataNode mix = DataNode::Load("sounds/mix.json")["footsteps"];
  // x is the walking volume and y the running one.
  const Vec2 volume(mix["walk"].As<float>(), mix["run"].As<float>());
  const float spread = mix["pitchSpread"].As<float>();
  AudioSource& feet = walker.Owner().Add<AudioSource>();
  walker.stepped.Add(feet, [&feet, &walker, volume, spread,
                            variety = RandomStream()](GroundMaterial ground) mutable {
    // Materials other than wood and soft ground sound like stone. Running on soft ground therefore
    // plays step_grass_run.
    const std::string_view kind = ground == GroundMaterial::Wood   ? "wood"
                                  : ground == GroundMaterial::Soft ? "grass"
                                                                   : "stone";
    const bool isRunning = walker.isRunning;
    // Varies each step a little: a spread of 0.1 gives a pitch between 0.9 and 1.1.
    feet.pitch = 1 + variety.Float(-spread, spread);
    feet.PlayOneShot(LoadSound(fmt::format("step_{}{}", kind, isRunning ? "_run" : "")),
                     isRunning ? volume.y : volume.x);
  });
}

Object& CreateBody(const DataNode& start) {
  Object& body = World::Get().Create("FPSplayer");
  body.SetTag(tags::kPlayer);
  body.SetLayer(layers::kPlayer);
  body.SetPose(start["position"].As<Vec3>(), FromYaw(start["heading"].As<float>()));
  body.AddChild("dropPoint").SetLocalPosition(kDropPoint);
  // A trigger on a child of its own, with its own tag, so that it can be told apart from the body.
  Object& detection = body.AddChild("NPCDetection");
  detection.SetTag(tags::kNpcDetection);
  detection.Add<CapsuleCollider>(kDetectionRadius, Walker::kHeight).SetTrigger(true);
  return body;
}

}  // namespace

PlayerRig CreatePlayer(ArmsKit& armsKit) {
  const DataNode data = DataNode::Load("player.json");
  Object& body = CreateBody(data["start"]);
  body.Add<AudioSource>();
  auto& player = body.Add<FirstPersonPlayer>();
  player.painSound = LoadSound("hurt");
  player.deathSound = LoadSound("cry_man");
  auto& walker = body.Add<Walker>(WalkerSettings{.walkSpeed = data["walkSpeed"].As<float>(),
                                                 .runSpeed = data["runSpeed"].As<float>(),
                                                 .groundLayers = kSolids});
  AddFootsteps(walker);

  Object& head = body.AddChild("head");
  // Eye height counts from the ground but the body's origin lies above it, so the difference is
  // taken off. With an origin 1 m up, the head would sit at 0.65.
  head.SetLocalPosition(kUp * (kEyeHeight - Walker::kOriginHeight));
  Camera& camera = AddEyes(head);
  auto& useRay = camera.Owner().Add<UseRay>();
  useRay.reach = data["useReach"].As<float>();
  // The hull of a car is left out, so that he can reach its seats and its trunk.
  useRay.layers = kPeople.With({layers::kDefault, layers::kGround});
  Camera& weaponCamera = AddWeaponCamera(camera.Owner());
  // Made before the weapons, since AddWeapons needs this animator to show the blows of the bare
  // hands.
  Animator& arms = armsKit.Dress(weaponCamera.Owner().AddChild("playerArms"), "bare");

  return {.body = body,
          .player = player,
          .walker = walker,
          .look = head.Add<Look>(),
          .camera = camera,
          .weaponCamera = weaponCamera,
          .arms = arms.Owner(),
          .useRay = useRay,
          .weapons = AddWeapons(weaponCamera.Owner(), data["weapons"], armsKit, arms)};
}

}  // namespace morvane
