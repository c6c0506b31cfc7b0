/*
 * Runs the bank's gunmen and its clerk. OnFrame chooses between shooting and walking, while
 * OnAfterFrame refreshes what the gunman has seen, so a decision rests on the sighting of the
 * frame before. Alerts reach him through PlayerDetectedInCameras or killPlayer and become a spot
 * to investigate. A death goes through TakeDamage to BnakSequrityStatus, which deals the door key
 * and rouses the outer guards. The clerk works apart from them: he walks, rings and is replaced.
 */
#include "opponents/heist/bank_guards.h"

#include "core/level_manager.h"
#include "core/referance_manager.h"
#include "core/slot_index.h"
#include "loot/door.h"
#include "opponents/field_of_view.h"
#include "opponents/heist/alarm_sources.h"
#include "opponents/heist/bank_robbery.h"
#include "opponents/player_access.h"
#include "opponents/police_man.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/kits/first_person/first_person_player.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/physics.h"
#include "platform/scene/clock.h"
#include "platform/scene/random.h"
#include "platform/storage/preferences.h"
#include "services/events.h"

namespace morvane {
namespace {

constexpr ViewCone kSight{.viewRadius = 30, .viewAngle = 180};
constexpr LayerMask kStopsBullets = layers::kScenery.With({layers::kPlayer, layers::kVehicle});
constexpr float kBulletReach = 1000;
constexpr int kBulletDamage = 55;
constexpr int kShotsInBurst = 6;
constexpr float kReloadSeconds = 5;
constexpr float kRestSeconds = 2;

void MarkDeathAtBank() {
  Level().isDeathCauseByBank = true;
  Preferences::Get().Set(CurrentSlot() + "lastDeathByBank", 1);
}

}  // namespace

void BankGunman::OnFrame() {
  if (isDie || Level().isPaused) return;
  HasPlayerBeforeHim() && HasReasonToShoot() ? Engage() : Move();
}

bool BankGunman::HasReasonToShoot() const {
  // An alert that he has yet to look into is reason enough. Engage then sets isPlayerSuspect, so
  // the reason outlasts the alert.
  return !isCrimePosChecked || isPlayerDoneSuspecious || isPlayerSuspect;
}

void BankGunman::Engage() {
  nav->isStopped = true;
  isPlayerSuspect = true;
  const double now = Clock::Get().Time();
  // A burst runs from shootCount 1 to 6; the sixth shot makes it 7, and 7 % 7 is 0, which starts a
  // reload. That puts the count back to 1 at once, so the time has to hold fire for the 5 seconds.
  // A count that starts at 0 reloads before the first shot.
  const bool isLoaded = shootCount % (kShotsInBurst + 1) != 0 && now > timeOfRealosing;
  if (isLoaded) return OpenFire();
  anim->SetBool("isLoading", true);
  // Without this latch each frame of the reload would push its end 5 seconds further away.
  // OpenFire clears it for the next reload.
  if (std::exchange(startLoading, true)) return;
  shootCount = 1;
  timeOfRealosing = now + kReloadSeconds;
  ShowPistal();
  pistalInHand->Get<AudioSource>().Play();
}

void BankGunman::OpenFire() {
  anim->SetBool("isLoading", false);
  anim->SetBool("isWalk", false);
  anim->SetBool("isAttack", true);
  startLoading = false;
}

void BankGunman::Move() {
  // An alert through PlayerDetectedInCameras clears isGurdIdle, so he keeps walking even with the
  // player in range. The next point of his round sets it again.
  const bool standsStill = isGurdIdle && (!isGurdWondring || isPlayerInView || isPlayerInRange);
  nav->isStopped = standsStill;
  anim->SetBool("isWalk", !standsStill);
  anim->SetBool("isAttack", false);
  anim->SetBool("isLoading", false);
  if (standsStill) return;
  if (isCrimePosChecked) return Patrol();
  isCrimePosChecked = WalkTo(crimePos);
}

void BankGunman::Patrol() {
  // The round needs at least one point. During the rest Move returns before it gets here, so the
  // index advances once per stop: with three points, 0, 1, 2 and 0 again.
  if (!WalkTo(wondringPointParent->Child(wavepointCount).Position())) return;
  isGurdIdle = true;
  isGurdWondring = false;
  CallLater("WalkOn", kRestSeconds, [this] { isGurdWondring = true; });
  wavepointCount = (wavepointCount + 1) % wondringPointParent->ChildCount();
}

bool BankGunman::WalkTo(Vec3 point) {
  constexpr float kNearEnough = 2.5f;
  if (nav->Destination() != point) nav->SetDestination(point);
  // While a path is pending, the remaining distance can't yet be trusted to be that of the new
  // point.
  return !nav->IsPathPending() && nav->RemainingDistance() < kNearEnough;
}

void BankGunman::OnAfterFrame() {
  const LevelManager& level = Level();
  if (isDie || level.isPaused) return;
  if (isPlayerInRange || HasPlayerBeforeHim()) WatchPlayer();
  isPlayerDoneSuspecious = isPlayerInRange && isPlayerInView && level.isWeaponHold;
  if (isPlayerInRange && level.isplayerOppningLock) PlayerDetectedInCameras(PlayerFeet());
}

// Only something in the way ends a sighting.
void BankGunman::WatchPlayer() {
  const ViewCone::Sight sight = kSight.LookFrom(Owner());
  // A player outside the cone leaves the flag as it was, so stepping behind him does not shake him
  // off.
  if (sight != ViewCone::Sight::Outside) isPlayerInView = sight == ViewCone::Sight::Seen;
  // The exchange comes last, so the one sound is used up only when he really sees the player on
  // foot.
  if (isPlayerInView && !Level().isPlayerInCar && !std::exchange(isPlayHySound, true)) {
    Owner().Get<AudioSource>().Play();
  }
  TurnTowards(Owner(), PlayerOrHisCar().Position());
}

void BankGunman::PlayerDetectedInCameras(Vec3 pos) {
  if (isDie) {
    // A dead man no longer investigates, but the first alert after his death still marks the bank
    // as the house that the player is in.
    if (!std::exchange(isPoliceCalled, true)) Level().PlayerInHouseNumber = kBankHouseNumber;
    return;
  }
  Investigate(pos);
  isGurdIdle = false;
  WatchPlayer();
}

void BankGunman::Investigate(Vec3 pos) {
  isCrimePosChecked = false;
  crimePos = pos;
}

void BankGunman::Attack() {
  if (isDie || Level().isPaused) return;
  FirePistol();
  // A shot counts whether or not it hits, since the count is what ends the burst.
  ++shootCount;
  const Vec3 muzzle = bulletPoint->Position();
  const Ray shot{muzzle, Direction(PlayerOrHisCar().Position() - muzzle)};
  const auto hit = Physics::Get().Raycast(shot, kBulletReach, {.layers = kStopsBullets});
  if (!hit) return;
  // The ray also stops at scenery and vehicles, so a player behind a wall or in a car is not hit.
  hit->collider->Owner().Find<FirstPersonPlayer>() ? HitPlayer() : ShowImpact(hit->point);
}

void BankGunman::TakeDamage(Vec3 point, int damage) {
  if (!Wound(point, damage)) return;
  // Died comes first: a guard's death deals the key before the others are sent after the player.
  Died();
  BnakSequrityStatus::Instance()->GurdKilled();
}

void BankGurd::OnEnable() {
  Level().InformBankGurd.Add(*this, [this](Vec3 pos) { PlayerDetectedInCameras(pos); });
}

void BankGurd::OnDisable() {
  BankGunman::OnDisable();
  if (const auto level = LevelManager::Instance()) level->InformBankGurd.Remove(*this);
}

void BankGurd::killPlayer() {
  if (!isDie) Investigate(PlayerOrHisCar().Position());
}

void BankGurd::HitPlayer() {
  HurtPlayer(kBulletDamage, Owner());
  if (PlayerHitPoints() > 0) return;
  MarkDeathAtBank();
  if (!std::exchange(_Once, true)) events::Send("GP_Player_Killed_by_Bank_Guards");
}

void BankGurd::Died() {
  // It turns up on the open forecourt, wherever he has fallen.
  constexpr Vec3 kWestEnd{205, 42.2f, 390};
  constexpr float kForecourtWidth = 17;
  constexpr float kDropSeconds = 2;
  events::Send("GP_Bank_Guards_Killed");
  // The key is dealt before haskey is read, because the first guard to die may be the one who
  // draws it. If another draws it, this one drops nothing.
  BnakSequrityStatus::Instance()->DealKey();
  if (!haskey) return;
  const Vec3 spot = kWestEnd + kRight * Random::Get().Float(0, kForecourtWidth);
  CallLater("DropKey", kDropSeconds, [this, spot] { DropKey(spot); });
}

void BankGurd::DropKey(Vec3 position) const {
  BnakSequrityStatus::Instance()->key =
      key.Make(nullptr, [position](Object& made) { made.SetPosition(position); });
}

bool PoliceAtBank::HasReasonToShoot() const {
  return BankGunman::HasReasonToShoot() || Level().isPlayerDoneSuspecious;
}

void PoliceAtBank::killPlayer() {
  if (isDie) return;
  isPlayerSuspect = isPlayerInRange = true;
  Investigate(PlayerFeet());
  if (isPlayerInView) OpenFire();
}

void PoliceAtBank::HitPlayer() {
  constexpr float kArrestSeconds = 3;
  LevelManager& level = Level();
  // Only the first hit makes the arrest; a later one finds the player no longer alive and returns.
  if (!std::exchange(level.isPlayerAlive, false)) return;
  CallLater("ShowGameOver", kArrestSeconds, [] { Level().ShowGameOverPannel(); });
  level.CallTogglePause(true);
  MarkDeathAtBank();
  ShowArrestBy(Owner());
  SetEnabled(false);
  anim->Play("Attack_1");
}

void PoliceAtBank::Died() {
  Level().isPlayerDoneSuspecious = true;
}

void PressBankArarm::OnStart() {
  nav->SetDestination(stopPos);
  anim->SetBool("isWalk", true);
}

void PressBankArarm::OnFrame() {
  constexpr float kNearEnough = 0.5f;
  if (reachatposition || nav->IsPathPending() || nav->RemainingDistance() >= kNearEnough) return;
  reachatposition = true;
  StartRoutine(PressButton());
}

void PressBankArarm::OnTriggerEnter(Collider& other) {
  Door* door = other.Owner().Find<Door>();
  if (door && !door->isOpen && Level().isBankRobberyStart) door->PickUpItem();
}

Routine PressBankArarm::PressButton() {
  constexpr float kPauseSeconds = 1.5f;
  constexpr float kFacingButton = 90;
  // The agent goes off before the pose is set, so that it can't move him from the button.
  nav->SetEnabled(false);
  Owner().SetPose(stopPos, FromYaw(kFacingButton));
  anim->SetBool("isWalk", false);
  co_await Seconds(kPauseSeconds);
  Level().CallPoilceForBank(Owner().Position(), RingTheAlarm::kAlarmSeconds);
  co_await Seconds(kPauseSeconds);
  gurdSitting->SetActive(true);
  Owner().Destroy();
}

}  // namespace morvane
