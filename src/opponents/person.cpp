/*
 * Holds what people in the city share: finding the animator and agent, stopping them for a pause,
 * and for mortals the wound, the fall and the return to life. FallDead() and Revive() mirror each
 * other in colliders, kinematic state and gravity, so a change to one usually needs the same in
 * the other. CheckRunOver() turns a collision with the player's car into ordinary damage.
 */
#include "opponents/person.h"

#include <fmt/core.h>

#include "core/level_manager.h"
#include "core/referance_manager.h"
#include "core/tags.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/random.h"

namespace morvane {
namespace {

constexpr int kStunGunWeapon = 15;
constexpr int kDeathCount = 3;

void Replay(Object& effect) {
  // An effect that is already on would not start again without this. There is one of each for
  // everybody, so a new wound takes it away from the last.
  effect.SetActive(false);
  effect.SetActive(true);
}

}  // namespace

void Person::OnCreate() {
  anim = Owner().FindInChildren<Animator>(Inactive::Include);
  nav = Owner().Find<NavAgent>();
  Level().TogglePause.Add(*this, [this](bool isRunning) { ToggelePauseState(isRunning); });
}

void Person::ToggelePauseState(bool isRunning) {
  anim->SetEnabled(isRunning);
  // UsesAgent() is false for the dead, so the end of a pause does not wake a body's agent.
  if (nav) nav->SetEnabled(isRunning && UsesAgent());
}

void Mortal::Togglekinamatic(bool isKinematic) {
  // A dead body has to stay free to fall, whatever the level announces later.
  if (!isDie) Owner().Get<Rigidbody>().SetKinematic(isKinematic);
}

bool Mortal::IsStunGunHeld() {
  return Level().weaponNumber == kStunGunWeapon;
}

void Mortal::ShowWound(Vec3 point) {
  const ReferanceManager& refs = Refs();
  if (IsStunGunHeld()) {
    refs.PrticleFire->SetPosition(point);
    return Replay(*refs.PrticleFire);
  }
  refs.Blood->SetPosition(point);
  refs.Blood->Get<BloodReactivator>().PlayBlood();
}

void Mortal::CryOut(AudioSource& voice) const {
  voice.Owner().SetPosition(Owner().Position());
  voice.Play();
}

void Mortal::FallDead(std::string_view deaths, bool hasStunnedFall) {
  isDie = true;
  if (nav) nav->SetEnabled(false);
  anim->speed = 1;
  // The animator may be off, as for a sleeper in the crowd, and the fall would then not be seen.
  anim->SetEnabled(true);
  // With "death" and a draw of 2 the trigger is "death2".
  anim->SetTrigger(hasStunnedFall && IsStunGunHeld()
                       ? "deathStunGun"
                       : fmt::format("{}{}", deaths, Random::Get().Int(1, kDeathCount + 1)));
  // The upright capsule gives way to the box that fits him lying down. Gravity then lets him
  // settle on the ground.
  capsule->SetEnabled(false);
  bodyCol->SetEnabled(true);
  Rigidbody& body = Owner().Get<Rigidbody>();
  body.SetKinematic(false);
  body.SetUsesGravity(true);
}

void Mortal::Revive(int fullHealth) {
  health = fullHealth;
  isDie = false;
  capsule->SetEnabled(true);
  bodyCol->SetEnabled(false);
  Rigidbody& body = Owner().Get<Rigidbody>();
  body.SetKinematic(true);
  body.SetUsesGravity(false);
}

void Mortal::CheckRunOver(const Collision& collision) {
  constexpr float kHarmlessSpeed = 1;
  if (isDie || !Level().isPlayerInCar || !collision.object.HasTag(tags::kPlayer)) return;
  if (glm::length(collision.relativeVelocity) <= kHarmlessSpeed) return;
  TakeDamage(collision.contacts.front().point, kRunOverDamage);
}

void BloodReactivator::PlayBlood() {
  Replay(Owner());
}

}  // namespace morvane
