/*
 * Runs two kinds of passer-by and the small triggers that serve them. One kind walks a route of
 * its own by a timer, flees from a crowbar and calls the police a second after a sighting. The
 * other is moved by a CrowdWalker, sleeps until a child trigger feels the player, and is made
 * ready for reuse whenever its object is enabled. Weapons and cars both reach them through
 * TakeDamage(), where `isDie` keeps a death from happening twice.
 */
#include "opponents/pedestrians.h"

#include "core/level_manager.h"
#include "core/referance_manager.h"
#include "core/tags.h"
#include "opponents/pick_money.h"
#include "opponents/player_access.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/kits/crowd/crowd_walker.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/clock.h"
#include "platform/scene/random.h"

namespace morvane {
namespace {

constexpr int kCaughtRedHandedHint = 13;
constexpr float kTimeToDisappair = 180;

AudioSource& DeathCry(bool isFemail) {
  return isFemail ? *Refs().DeathGirlSound : *Refs().DeathSound;
}

}  // namespace

void pedestrians::OnCreate() {
  Mortal::OnCreate();
  // The event reports changes alone, so the present state is read once here. On foot the player
  // meets a kinematic body; in a car, one that can be pushed.
  Togglekinamatic(!Level().isPlayerInCar);
  Level().ToggleIsKainamatic.Add(*this, [this](bool isOnFoot) { Togglekinamatic(isOnFoot); });
}

void pedestrians::OnFrame() {
  constexpr float kLongestPause = 2;
  if (Level().isPaused || isDie) return;
  if (HasCome(timeToSetDestination, Clock::Get().Time())) {
    // Infinity keeps the next frames from booking the call again during his pause of up to two
    // seconds. setDestination() puts a real time back.
    timeToSetDestination = kInfinity;
    CallLater("setDestination", Random::Get().Float(0, kLongestPause),
              [this] { setDestination(); });
  }
  // Stays false until setDestination() starts the next leg, even if he loses sight of the player
  // before that.
  if (isPlayerInVew && Level().isPlayerHaveCrowbar) canChangeAnimation = false;

  const bool isMoving = nav->velocity != Vec3(0);
  nav->speed = canChangeAnimation ? speed : 2 * speed;
  anim->SetBool("IsRunning", isMoving && !canChangeAnimation);
  // This is set while he runs too; "IsRunning" comes on top of it.
  anim->SetBool("isWalk", isMoving);
}

void pedestrians::setDestination() {
  if (isDie) return;
  const Object& point = WavePointParent->Child(currentWavePointNumber);
  // The leg is timed, not watched: 35 units at a speed of 3.5 give 10 seconds, measured in a
  // straight line. When he flees at double speed he arrives early and waits for the time to run
  // out. `speed` must not be zero.
  timeToSetDestination = Clock::Get().Time() + DistanceBetween(Owner(), point) / speed;
  nav->SetDestination(point.Position());
  canChangeAnimation = true;

  const int pointsRange = WavePointParent->ChildCount();
  const int next = Random::Get().Int(0, pointsRange);
  // Chooses the point after the one he now sets out for, without repeating it. With 5 points, a
  // draw of 4 while at 4 becomes 0. A route with a single point keeps giving that point.
  currentWavePointNumber = next == currentWavePointNumber ? (next + 1) % pointsRange : next;
}

void pedestrians::PlayerInview() {
  if (isDie) return;
  isPlayerInVew = true;
  StartRoutine(CheckSuspicion());
}

Routine pedestrians::CheckSuspicion() {
  co_await Seconds(1);
  LevelManager& level = Level();
  // What counts is the state one second after the sighting, so a lock left within that second is
  // not reported. Nor is anything while the police already follow.
  if (isDie || !level.isplayerOppningLock || level.isPoliceFollowing) co_return;
  level.CallTheCop(Owner().Position());
  CryOut(*Refs().hySound);
  level.ShowInstruction(kCaughtRedHandedHint);
}

void pedestrians::TakeDamage(Vec3 point, int damage) {
  if (isDie) return;
  health -= damage;
  // A hit that he survives leaves no wound and no cry. With his usual health of 1, any damage from
  // 1 up is fatal.
  if (health > 0) return;
  ShowWound(point);
  CryOut(DeathCry(isFemail));
  constexpr bool kHasStunnedFall = false;
  FallDead("death", kHasStunnedFall);
  Level().DestoyObject(Owner());
}

void newPedestrians::OnCreate() {
  Mortal::OnCreate();
  curpos = Owner().LocalPosition();
  Owner().Get<CrowdWalker>().gaitChanged.Add(*this, [this](Gait gait) {
    // Remembered because OnEnable() has to tell the animator his gait again without waiting for a
    // change.
    isWalking_ = gait != Gait::Standing;
    anim->SetBool("isWalk", isWalking_);
  });
}

void newPedestrians::OnEnable() {
  // Must be read before Revive() clears `isDie`. Someone who was merely switched off alive keeps
  // his place and is not sent back to the start.
  if (isDie) Owner().SetLocalPosition(curpos);
  Revive(Initialhealth);
  // He starts asleep until his trigger reports the player. This follows Revive(), since the states
  // it sets depend on `isDie`.
  SetAwake(false);
  anim->SetBool("isWalk", isWalking_);
}

void newPedestrians::SetAwake(bool isAwake) {
  isAwake_ = isAwake;
  // Goes through the pause code so that waking during a pause does not set him moving.
  ToggelePauseState(!Level().isPaused);
}

void newPedestrians::ToggelePauseState(bool isRunning) {
  const bool moves = isRunning && isAwake_;
  // A dead man's animator stays on, asleep or paused, so that his fall can finish; his walker
  // stays off.
  anim->SetEnabled(moves || isDie);
  Owner().Get<CrowdWalker>().SetEnabled(moves && !isDie);
}

// His trigger is wide enough to feel a car before it would meet his body, which would stop it dead.
void newPedestrians::OnTriggerEnter(Collider& other) {
  constexpr float kHarmlessSpeed = 1;
  if (!Level().isPlayerInCar || !IsPlayer(other)) return;
  if (glm::length(other.Body()->Velocity()) <= kHarmlessSpeed) return;
  // A trigger gives no contact point, so the wound is placed a little above his origin. With the
  // usual health of 10, the 10 of a car kills at once.
  TakeDamage(Owner().Position() + kUp, kRunOverDamage);
}

void newPedestrians::TakeDamage(Vec3 point, int damage) {
  constexpr float kSecondsToCash = 4;
  if (isDie) return;
  ShowWound(point);
  health -= damage;
  if (health > 0) return;
  Level().PedestrianKilled(Owner(), kTimeToDisappair);
  Owner().Get<CrowdWalker>().SetEnabled(false);
  if (!IsStunGunHeld()) CryOut(DeathCry(isFemail));
  FallDead();
  // OnDisable() cancels this call, so no cash appears if he is switched off within the four
  // seconds.
  CallLater("ShowMoney", kSecondsToCash, [this] { ShowMoney(); });
}

void newPedestrians::ShowMoney() {
  constexpr int kMostCash = 49;
  Refs().MoneyForDrop.Make(nullptr, [this](Object& cash) {
    // Dropped from above him, to fall and come to rest before it spins. The amount lies between 1
    // and 49.
    cash.SetPosition(Owner().Position() + kUp);
    cash.FindInChildren<PickMoney>()->moneyAmount = Random::Get().Int(1, kMostCash + 1);
  });
}

void PlayerDetection_pedistrians::OnTriggerEnter(Collider& other) {
  if (IsPlayer(other)) Owner().Parent()->Get<newPedestrians>().SetAwake(true);
}

void PlayerDetection_pedistrians::OnTriggerExit(Collider& other) {
  if (IsPlayer(other)) Owner().Parent()->Get<newPedestrians>().SetAwake(false);
}

// By its volume, since the level mutes and unmutes every sound at once.
PlayerDetectorForGirlSound::PlayerDetectorForGirlSound(AudioSource& sound)
    : girlSound(sound), volume_(std::exchange(sound.volume, 0)) {}

void PlayerDetectorForGirlSound::OnTriggerEnter(Collider& other) {
  // The constructor has taken the real volume and left the sound at 0, so this is what first makes
  // it audible.
  if (IsPlayer(other)) girlSound->volume = volume_;
}

void PlayerDetectorForGirlSound::OnTriggerExit(Collider& other) {
  if (IsPlayer(other)) girlSound->volume = 0;
}

}  // namespace morvane
