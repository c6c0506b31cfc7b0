/*
 * Wounds a house's owner and plays out the death. WoundOwner does the shared part and returns true
 * only for a fatal hit, on which Sleeping sets isDie itself, so that later hits are ignored.
 */
#include "opponents/house_owner.h"

#include "core/level_manager.h"
#include "core/referance_manager.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "services/events.h"

namespace morvane {

bool HouseOwner::WoundOwner(Vec3 point, int damage) {
  if (isDie) return false;
  ShowWound(point);
  CryOut(*Refs().DeathSound);
  health -= damage;
  // With 20 health, a hit of 15 leaves 5 and returns false; another one is fatal.
  if (health > 0) return false;
  Owner().Get<AudioSource>().Stop();
  Level().DestoyObject(Owner());
  return true;
}

void HouseOwner::DieAtHome() {
  constexpr int kKilledOwnerHint = 3;
  constexpr int kStunnedOwnerHint = 61;
  FallDead("Die");
  if (!IsStunGunHeld()) Level().CallTheCop(Owner().Position());
  Level().ShowInstruction(IsStunGunHeld() ? kStunnedOwnerHint : kKilledOwnerHint);
}

void Sleeping::TakeDamage(Vec3 point, int damage) {
  if (!WoundOwner(point, damage)) return;
  events::Send("GP_HomeOwnerKilled");
  isDie = true;
  anim->SetEnabled(false);
}

void Sleeping::ToggelePauseState(bool isRunning) {
  // Resuming from a pause must not set a dead sleeper's Animator going again.
  anim->SetEnabled(isRunning && !isDie);
}

void Glass::OnCollisionEnter(const Collision& /*collision*/) {
  if (!std::exchange(isSoundPlayed, true)) Owner().Get<AudioSource>().Play();
}

}  // namespace morvane
