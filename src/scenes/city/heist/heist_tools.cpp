/*
 * Turns the arms that the city already has into working heist tools. The beam, the relay device
 * and the acid bottle get components on their arms, linked to buttons, sounds, screens or
 * animation signals. The hacking device gets none here: its screen material, pictures and sounds
 * go into the ReferanceManager for others to use. The relay device borrows the beep made along
 * with the hacking device, so AddHackingDevice must run before AddRelayDevice.
 */
#include <algorithm>

#include "core/effects/relays.h"
#include "core/layers.h"
#include "opponents/heist/acid_bottle.h"
#include "opponents/heist/cameras.h"
#include "opponents/heist/relay_hack.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/ui/world_text.h"
#include "scenes/city/characters.h"
#include "scenes/city/city.h"
#include "scenes/city/heist/heists.h"
#include "scenes/city/heist/security_kit.h"
#include "scenes/screens/touch_controls.h"

namespace morvane {
namespace {

constexpr Color kScreenGreen = Rgb(0x58FF88);
constexpr Color kScreenAmber = Rgb(0xFFC233);
constexpr Color kScreenBlue = Rgb(0x58B0D8);

// The arms must have a descendant named "Held", since the result is dereferenced at once.
Object& HeldBy(const Object& arms) {
  return *arms.FindDescendant("Held");
}

// The screen is the first material with unlit shading. A device needs at least one, and if it has
// more, the screen's must come first.
MaterialPtr ScreenOf(const Object& device) {
  return *std::ranges::find(device.Get<MeshRenderer>().materials, Shading::Unlit,
                            &Material::shading);
}

AudioSource& AddLoop(const City& city, std::string name, std::string_view sound) {
  AudioSource& source = city.AddSound(std::move(name), sound);
  source.loop = true;
  return source;
}

void AddBeam(const City& city) {
  constexpr Vec3 kMuzzle{0.16f, -0.105f, 0.62f};
  constexpr float kReach = 15;
  constexpr float kMeetsAimAt = 10;
  // The whole object is scaled so that a length of kFullLength in its own space comes to 15
  // metres.
  constexpr float kScale = kReach / PlayLazerGun::kFullLength;
  // Divided by the scale because the scale multiplies it again: at a scale of 0.5 the girth would
  // be 0.6 here and 0.3 once scaled.
  constexpr float kGirth = 0.3f / kScale;
  const ReferanceManager& refs = city.refs;
  Object& beam = refs.LazerHands->AddChild("beam");
  beam.SetLayer(layers::kBeam);
  beam.SetLocalPosition(kMuzzle);
  beam.SetLocalRotation(LookRotation(kForward * kMeetsAimAt - kMuzzle));
  beam.SetLocalScale(Vec3(kScale));
  beam.Add<Rigidbody>(Motion::Kinematic);
  // Centred half its length ahead, so that the box starts at the muzzle and does not reach back
  // behind it.
  beam.Add<BoxCollider>(Vec3(kGirth, kGirth, PlayLazerGun::kFullLength),
                        kForward * PlayLazerGun::kFullLength / 2.0f)
      .SetTrigger(true);
  beam.Add<AudioSource>(LoadSound("laser")).loop = true;
  auto& line = beam.Add<LineRenderer>();
  // Both points start at the muzzle, so the line has no length until they are moved.
  line.points = {{}, {}};
  line.isInWorldSpace = false;
  line.width = 0.025f;
  line.color = Rgb(0xFF2818);

  // It lies where the usual fire button does.
  Button& fire =
      AddActionButton(*refs.playerControles, "lazerFireBtn", {-88, 124}, 136,
                      {.icon = "infrared_gun", .role = style::kStop, .keys = {Key::F, Key::Click}});
  // Hidden at first, because it would cover the usual fire button. The gun is given both buttons
  // below.
  fire.Owner().SetActive(false);
  auto& gun = beam.Add<PlayLazerGun>();
  gun.FireBtn = refs.fIREbTN;
  gun.lazerFireBtn = fire.Owner();
  fire.pressed.Add(gun, [&gun] { gun.onPress(); });
  fire.released.Add(gun, [&gun] { gun.onUnPress(); });
}

void AddHackingDevice(const City& city) {
  ReferanceManager& refs = city.refs;
  refs.hackingDeviceTextures = {ScreenPicture("READY", kScreenGreen),
                                ScreenPicture("HACKING", kScreenAmber),
                                ScreenPicture("OPEN", kScreenGreen)};
  refs.HackingDevice = ScreenOf(HeldBy(*refs.handsWithHackingDevice));
  refs.HackingDevice->texture = refs.hackingDeviceTextures.front();
  refs.NumbersSound = AddLoop(city, "NumbersSound", "keypad");
  refs.BeepSound = city.AddSound("BeepSound", "beep");
}

void AddRelayDevice(const City& city) {
  constexpr Vec3 kOnScreen{0, 0.127f, -0.017f};
  constexpr float kLetterHeight = 0.015f;
  Object& held = HeldBy(*city.refs.relayingHackingPlayerWeapon);
  auto& device = held.Add<RelyHackDevice>();
  device.screen = ScreenOf(held);
  // A space has no ink, so each picture is an evenly dim screen in its colour, and the words come
  // from the separate text in front.
  device.normalTex = ScreenPicture(" ", kScreenBlue);
  device.HackedTex = ScreenPicture(" ", kScreenGreen);
  device.Text = AddDisplay(held, "", kOnScreen, kLetterHeight);
  // AddDisplay turns its text half round, which this screen does not need, so the turn is undone.
  device.Text->Owner().SetLocalRotation({});
  device.hackingSound = AddLoop(city, "hackingSound", "keypad");
  device.hackingCompleteSound = city.refs.BeepSound;
}

Template GroundFire() {
  // Flames start within 0.9 metres and, at 0.25 for 2 seconds, drift about 0.5 further, so the
  // sensor covers roughly what is seen burning.
  constexpr float kRadius = 1.5f;
  return Template("fire", [](Object& fire) {
    fire.Add<ParticleSystem>(ParticleSettings{.rate = 45,
                                              .startLifetime = 2,
                                              .radius = 0.9f,
                                              .spread = 180,
                                              .speed = 0.25f,
                                              .acceleration = {0, 0.7f, 0},
                                              .variety = 0.6f,
                                              .startSize = 1.1f,
                                              .endSize = 0.3f,
                                              .startColor = Rgb(0xFFA020, 0.9f),
                                              .endColor = Rgb(0xE02810, 0)});
    AudioSource& roar = AddVoice(fire, "fire");
    roar.loop = roar.playOnEnable = true;
    MakeSensor(fire, SphereForm{kRadius});
    fire.Add<asidBottleGroundFire>();
  });
}

Template FlyingBottle(MeshPtr model) {
  // Static, so that the lambda can use it without a capture even where it is bound to a reference.
  static constexpr float kRadius = 0.08f;
  return Template("bottle", [model, fire = GroundFire()](Object& bottle) {
    bottle.SetLayer(layers::kThrown);
    bottle.AddChild("trail").Add<ParticleSystem>(ParticleSettings{.rate = 60,
                                                                  .startLifetime = 0.4f,
                                                                  .speed = 0.2f,
                                                                  .startSize = 0.1f,
                                                                  .startColor = Rgb(0x9BF556)});
    bottle.Add<MeshRenderer>(model);
    bottle.Add<SphereCollider>(kRadius);
    bottle.Add<Rigidbody>();
    AddVoice(bottle, "glass");
    auto& acid = bottle.Add<AsidBottle>();
    acid.FirePrefab = fire;
    acid.layerMask = {layers::kGround};
  });
}

void AddAcidBottle(const City& city, SecurityKit& kit) {
  constexpr Vec3 kLob{0, 0.1f, 0};
  Object& arms = *city.refs.asidBottlePlayerWeapon;
  auto& thrower = arms.Add<ThroughBottle>();
  thrower.bottleInHands = HeldBy(arms);
  thrower.bottlePrefab = FlyingBottle(kit.props.Model("acidBottle"));
  thrower.offset = kLob;
  Animator& animator = arms.Get<Animator>();
  auto& moments = arms.Add<AnimationEvents>();
  // The order counts: the animator's signals below send index 0 for the throw and 1 for showing
  // the bottle again.
  moments.Event = {Call(thrower, &ThroughBottle::Through_Bottle),
                   Call(thrower, &ThroughBottle::ShowBottleAgian)};
  animator.On("Through_Bottle").Add(Call(moments, &AnimationEvents::Send_Event, 0));
  animator.On("ShowBottleAgian").Add(Call(moments, &AnimationEvents::Send_Event, 1));
}

}  // namespace

void AddHeistTools(const City& city, SecurityKit& kit) {
  AddBeam(city);
  AddHackingDevice(city);
  AddRelayDevice(city);
  AddAcidBottle(city, kit);
}

}  // namespace morvane
