/*
 * Throws acid bottles and burns what they land on. ThroughBottle takes one from the stock and
 * launches a copy; the AsidBottle's first collision makes a fire, which follows the bottle while
 * that exists. The fire then fades, or, if a car was the first to enter it, grows and replaces the
 * car with an exploding wreck.
 */
#include "opponents/heist/acid_bottle.h"

#include "core/level_manager.h"
#include "core/referance_manager.h"
#include "loot/black_market.h"
#include "loot/devices.h"
#include "opponents/player_access.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/ui/control.h"
#include "vehicles/explosion.h"
#include "vehicles/player_car.h"

namespace morvane {
namespace {

/// How long a fire burns before it blows a car up, or starts to die down.
constexpr int kBurnSeconds = 5;

}  // namespace

void ThroughBottle::OnFrame() {
  if (Refs().fIREbTN->Get<Button>().WentDown()) Owner().Get<Animator>().SetTrigger("Through");
}

void ThroughBottle::Through_Bottle() {
  bottleInHands->SetActive(false);
  ThrougBottle();
}

void ThroughBottle::ShowBottleAgian() {
  bottleInHands->SetActive(true);
}

void ThroughBottle::ThrougBottle() {
  const ReferanceManager& refs = Refs();
  --refs.BMM->asidBottlesCount;
  refs.BMM->UpdateUI();
  const Object& bottle = bottlePrefab.Make(nullptr, [this](Object& made) {
    made.SetPose(bottleInHands->Position(), bottleInHands->Rotation());
  });
  // The sum is not normalised, so offset alters speed as well as direction: forward (0, 0, 1) plus
  // (0, 0.5, 0) has a length of about 1.12.
  const Vec3 aim = refs.playerCamera->Owner().Forward() + offset;
  bottle.Get<Rigidbody>().SetVelocity(throughforce * aim);
  Level().SelectWeapon(tools::kAcidBottle);
}

void AsidBottle::OnCollisionEnter(const Collision& /*collision*/) {
  // A bottle may touch several things; only the first contact lights a fire.
  if (std::exchange(particlesPlaying, true)) return;
  GlowFire();
  Owner().Get<AudioSource>().Play();
}

void AsidBottle::GlowFire() {
  constexpr float kLifeSeconds = 15;
  Rigidbody& body = Owner().Get<Rigidbody>();
  body.SetRotationFrozen(true);
  body.SetVelocity(Vec3(1));
  Owner().Child(0).Destroy();
  // Just hidden for now: the object has to last for its sound and for the fire that follows it.
  Owner().Get<MeshRenderer>().SetEnabled(false);
  FirePrefab.Make(nullptr, [this](Object& fire) {
    fire.SetPose(FindFirePoint(), FromEuler({90, 0, 0}));
    fire.Get<asidBottleGroundFire>().go = Owner();
  });
  CallLater("destoryit", kLifeSeconds, [this] { Owner().Destroy(); });
}

Vec3 AsidBottle::FindFirePoint() const {
  constexpr float kRadius = 0.5f;
  constexpr float kReach = 2;
  // These are the bottle's own axes, and it may have landed upside down, so both ways are tried.
  // With no ground in reach the fire starts at the bottle itself.
  for (const Vec3& direction : {-Owner().Up(), Owner().Up()}) {
    const auto ground = Physics::Get().SphereCast({Owner().Position(), direction}, kRadius, kReach,
                                                  {.layers = layerMask});
    if (ground) return ground->point;
  }
  return Owner().Position();
}

void asidBottleGroundFire::OnAfterFrame() {
  if (go) Owner().SetPosition(go->Position());
}

void asidBottleGroundFire::OnTriggerEnter(Collider& other) {
  // Only the first entrant counts. The flag also tells dele to leave the ending of the fire to
  // this routine.
  if (!std::exchange(isIncresing, true)) StartRoutine(PlayIncreseParticle(other.Owner().Root()));
}

Routine asidBottleGroundFire::dele() {
  co_await Seconds(kBurnSeconds);
  // Tested after the wait, so that anything that entered meanwhile is taken into account.
  if (!isIncresing) co_await Fade();
}

Routine asidBottleGroundFire::PlayIncreseParticle(Handle<Object> entrant) {
  constexpr float kFirstLifetime = 4;
  constexpr float kGrowth = 2;
  if (!entrant->Find<carAssories>()) {
    co_await Seconds(kBurnSeconds);
    co_await Fade();
    co_return;
  }
  for (int second = 0; second < kBurnSeconds; ++second) {
    co_await Seconds(1);
    // The flames' lifetime goes 4, 6, 8, 10, 12, one step each second.
    SetFlameLifetime(kFirstLifetime + kGrowth * second);
  }
  Owner().Destroy();
  // The car may have been destroyed or switched off during the five waits, hence both tests.
  if (entrant && entrant->IsActive()) BlowUp(*entrant);
}

Routine asidBottleGroundFire::Fade() {
  constexpr float kStepSeconds = 0.3f;
  // In tenths of a second.
  constexpr int kFirstLifetime = 20;
  constexpr int kLastLifetime = 3;
  // From 20 down to 3 makes 18 steps of 0.3 seconds, so the flames shrink from 2.0 to 0.3 over 5.4
  // seconds.
  for (int lifetime = kFirstLifetime; lifetime >= kLastLifetime; --lifetime) {
    co_await Seconds(kStepSeconds);
    SetFlameLifetime(lifetime / 10.0f);
  }
  Owner().Destroy();
}

void asidBottleGroundFire::BlowUp(Object& car) {
  // A driver would vanish with it.
  if (&PlayerOrHisCar() == &car) Level().GetOutFromMyCar();
  // Switched off and not destroyed, because its pose and its carAssories are still needed for the
  // wreck.
  car.SetActive(false);
  const Object& wreck = Refs().BlastAblecar.Make(
      nullptr, [&car](Object& made) { made.SetPose(car.Position(), car.Rotation()); });
  wreck.FindInChildren<Expoloision>()->Explode(Owner(), car.Get<carAssories>());
}

void asidBottleGroundFire::SetFlameLifetime(float seconds) {
  Owner().Get<ParticleSystem>().settings.startLifetime = seconds;
}

}  // namespace morvane
