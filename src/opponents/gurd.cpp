/*
 * Runs a guard who is either on his round or attacking. Two lasting facts decide which: whether
 * the player is in view, fed by the FieldOfView and by his own trigger, and whether the player has
 * ever acted suspiciously. changeState combines them, stops the old routine and starts Patrol or
 * the attack animation. The shot itself waits for the clip's event, which arrives through Attack.
 */
#include "opponents/gurd.h"

#include "core/layers.h"
#include "core/level_manager.h"
#include "core/referance_manager.h"
#include "core/tags.h"
#include "opponents/player_access.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/physics.h"

namespace morvane {
namespace {

/// A suspect this near keeps him from walking on, seen or not.
constexpr float kWaryWithin = 10;
// Covers less than 90 degrees to each side, out to 50 units.
constexpr ViewCone kFieldOfFire{.viewRadius = 50, .viewAngle = 180};
constexpr float kBulletReach = 100;
constexpr int kBulletDamage = 150;
constexpr float kBodyLiesFor = 90;

}  // namespace

void Gurd::PlayerInView() {
  isPlayerInView = true;
  CheckIsSuspecious();
}

void Gurd::PlayerOutFromView() {
  isPlayerInView = false;
  changeState();
}

void Gurd::PlayerIsClose() {
  if (currentState != CharactorStates::Attacking) isPlayerDoingSuspeciousActivity = true;
}

void Gurd::OnTriggerEnter(Collider& other) {
  if (IsPlayer(other)) PlayerInView();
}

void Gurd::OnTriggerExit(Collider& other) {
  if (IsPlayer(other)) PlayerOutFromView();
}

void Gurd::OnFrame() {
  const bool isNear = DistanceBetween(Owner(), *Refs().FPSplayer) <= kWaryWithin;
  if (isPlayerDoingSuspeciousActivity && isNear) changeState();
}

void Gurd::OnAfterFrame() {
  if (isDie || Level().isPaused) return;
  if (currentState == CharactorStates::Attacking) {
    return TurnTowards(Owner(), PlayerOrHisCar().Position());
  }
  anim->SetBool("isWalk", nav->velocity != Vec3(0));
  if (!isPlayerInView) return;
  CheckIsSuspecious();
  if (isPlayerDoingSuspeciousActivity) changeState();
}

void Gurd::CheckIsSuspecious() {
  const LevelManager& level = Level();
  const bool isArmed = level.isPlayerHaveCrowbar || level.isPlayerHoldKnife;
  // Returning once he is suspected makes the stop below happen a single time, so that later calls
  // do not halt a resumed round.
  if (!isArmed || level.isPlayerInCar || isPlayerDoingSuspeciousActivity) return;
  isPlayerDoingSuspeciousActivity = true;
  nav->isStopped = true;
}

void Gurd::changeState() {
  if (isDie) return;
  // A suspect who gets out of view sends him back to his round, but the suspicion stays, and the
  // next sighting starts the attack at once.
  const bool isAttack = isPlayerDoingSuspeciousActivity && isPlayerInView;
  currentState = isAttack ? CharactorStates::Attacking : CharactorStates::Wondering;
  // Leaves one Patrol at most; two would both advance currentWonderPoint.
  StopAllRoutines();
  anim->SetBool("isAttack", isAttack);
  if (!isAttack) {
    HoldPistol(false);
    StartRoutine(Patrol());
    return;
  }
  if (!std::exchange(isAudioPlayed, true)) Owner().Get<AudioSource>().Play();
  anim->SetBool("isWalk", false);
  nav->isStopped = true;
}

Routine Gurd::Patrol() {
  // While an unseen suspect is near, OnFrame replaces this routine every frame, and the wait lets
  // that happen before he is sent walking.
  co_await NextFrame();
  while (!isDie) {
    // With three points the index runs 0, 1, 2, then 3 % 3 gives 0. The list must hold at least
    // one. A restarted round resumes at the same point, as the index moves on only after the wait.
    currentWonderPoint %= std::ssize(WonderPoints);
    nav->isStopped = false;
    nav->SetDestination(WonderPoints.at(currentWonderPoint)->Position());
    co_await Seconds(timeBtTowPoints);
    ++currentWonderPoint;
  }
}

void Gurd::Attack() {
  if (isDie || isPlayerDie || Level().isPaused) return;
  FirePistol();
  if (Level().isPlayerInCar) return ShootAtCar();
  // His view decides the hit, not a ray from the barrel.
  if (kFieldOfFire.LookFrom(Owner()) != ViewCone::Sight::Seen) return;
  // Later Attack events stop at the first line because of this.
  isPlayerDie = true;
  HurtPlayer(kBulletDamage, Owner());
}

// The car takes no harm.
void Gurd::ShootAtCar() {
  const Vec3 muzzle = bulletPoint->Position();
  const Ray shot{muzzle, Direction(PlayerOrHisCar().Position() + kUp - muzzle)};
  const QueryFilter solids{.layers = LayerMask::All().Without({layers::kCameraScreen}),
                           .ignore = &Owner()};
  const auto hit = Physics::Get().Raycast(shot, kBulletReach, solids);
  if (hit) ShowImpact(hit->point);
}

void Gurd::TakeDamage(Vec3 point, int damage) {
  if (!Wound(point, damage)) return;
  WonderPoints.front()->Parent()->Destroy();
  CallLater("Destroy", kBodyLiesFor, [this] { Owner().Destroy(); });
  Level().CallTheCop(Owner().Position());
}

}  // namespace morvane
