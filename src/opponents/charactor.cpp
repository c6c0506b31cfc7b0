/*
 * Drives a house owner through resting, wandering, checking noises, chasing and attacking. Sight,
 * range, sounds and trigger contacts lead to ChangeState, which sets speed, animation and voice to
 * match and handles the call to the police. Grany::CustomUpdate steers her towards the target
 * about once a second and decides when a rest is over. A new target must be set before
 * ChangeState, because a chase without the stick redirects it to the phone. GiveUp switches her
 * range sensor off, and Grany::CustomUpdate switches it on again.
 */
#include "opponents/charactor.h"

#include "core/level_manager.h"
#include "core/referance_manager.h"
#include "core/tags.h"
#include "opponents/player_access.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/scene/clock.h"
#include "platform/scene/random.h"
#include "services/events.h"

namespace morvane {
namespace {

using namespace std::chrono_literals;
using enum CharactorStates;

constexpr int kOwnerCalledHint = 10;
constexpr float kShortestChase = 3;

double Now() {
  return Clock::Get().Time();
}

}  // namespace

void Charactor::OnCreate() {
  constexpr float kChanceOfNoStick = 0.2f;
  HouseOwner::OnCreate();
  // A chance of 0.2 leaves her without the stick. Whether it is active is what later code tests to
  // choose between fighting and running for the phone.
  stick->SetActive(!Random::Get().Chance(kChanceOfNoStick));
  anim->On("Attack").Add(*this, [this] { Attack(); });
  anim->On("Shout").Add(*this, [this] { anim->Owner().Get<AudioSource>().Play(); });
  Level().SoundPlayed.Add(*this, [this](Object& source) { HearSound(source); });
}

void Charactor::OnFrame() {
  if (!isDie && !Level().isPaused) CustomUpdate();
}

void Charactor::OnAfterFrame() {
  anim->SetBool("isWalk", IsWalking() && nav->velocity != Vec3(0));
}

bool Charactor::IsWalking() const {
  return charactorStates != Idel && charactorStates != Attacking;
}

Collider& Charactor::RangeSensor() const {
  return Owner().Child(0).Get<Collider>();
}

void Charactor::ChangeState(CharactorStates state) {
  constexpr float kAngryPitch = 1.3f;
  if (isDie) return;
  charactorStates = state;
  anim->SetBool("isAttack", state == Attacking && stick->IsActive());
  anim->SetBool("isTarifying", state == Attacking && !stick->IsActive());
  nav->speed = state == Chaseing ? ChaseingSpeed : walkingSpeed;
  // A chase also starts at a standstill; BeginChase lets her go after a moment of surprise.
  nav->isStopped = state != Wondering && state != LookUp;
  anim->speed = IsWalking() ? nav->speed / animationOffsetSpeed : 1;

  AudioSource& muttering = Owner().Get<AudioSource>();
  muttering.pitch = state == Chaseing ? kAngryPitch : 1;
  IsWalking() ? muttering.Play() : muttering.Stop();

  // Entering Idel does not set this flag but merely keeps it, so a rest at a wander point has to
  // set it before the change.
  isNormalIdel &= state == Idel;
  // With her stick, a chase only marks the call to the police, which can go out at her next change
  // to another state.
  if (state == Chaseing) return BeginChase();
  if (state == Attacking) sendPoliceCall |= !stick->IsActive();
  CallThePolice();
}

void Charactor::BeginChase() {
  constexpr float kSecondsBetweenStartles = 60;
  constexpr float kSecondsToSetOff = 0.7f;
  // The empty delayed call is a cooldown: while it is pending, a new chase skips the startled
  // animation and its sound.
  if (!IsCallPending("SetHyMember")) {
    CallLater("SetHyMember", kSecondsBetweenStartles, [] {});
    anim->Play("Surprised");
    anim->Owner().Get<AudioSource>().Play();
  }
  // IsWalking is asked when the call fires, so she stays put if she has begun to attack in the
  // meantime.
  CallLater("ReleseNavMesh", kSecondsToSetOff, [this] { nav->isStopped = !IsWalking(); });
  sendPoliceCall = true;
  if (stick->IsActive()) return;
  target = mobilePhone;
  CallThePolice();
}

// She calls once, since every further call would put the police off anew.
void Charactor::CallThePolice() {
  constexpr float kSecondsBetweenCalls = 61;
  if (!sendPoliceCall || IsCallPending("SendPoliceCallAgian")) return;
  // While this is pending no other call goes out. After 61 seconds it clears the wish, so a later
  // chase can raise a new one.
  CallLater("SendPoliceCallAgian", kSecondsBetweenCalls, [this] { sendPoliceCall = false; });
  Level().ShowInstruction(kOwnerCalledHint);
  if (stick->IsActive()) return Level().CallTheCop(Owner().Position());
  Level().CallPoliceImidiatly(Owner().Position(), 90s);
}

void Charactor::SightChanged(bool isSeen) {
  constexpr float kVolumeInSight = 0.4f;
  Owner().Get<AudioSource>().volume = isSeen ? kVolumeInSight : 0;
  isSeen ? playerInView() : playerOutFromView();
}

void Charactor::playerInView() {
  isPlayerInView = true;
  if (isPlayerInRange) target = Refs().FPSplayer;
  ChangeState(isPlayerInRange ? Chaseing : charactorStates);
}

void Charactor::playerOutFromView() {
  isPlayerInView = false;
  ChangeState(isPlayerInRange ? charactorStates : Wondering);
}

void Charactor::PlayerInRange() {
  if (isDie || !Level().isplayerInHouse) return;
  Refs().Homelight->SetActive(true);
  CancelCalls("callPlayerOutOfRange");
  timeToPlayerRangeToggle = Now() + kShortestChase;
  isPlayerInRange = true;
  target = Refs().FPSplayer;
  ChangeState(Chaseing);
}

void Charactor::PlayerOutFromRange() {
  if (!isPlayerInRange) return;
  // If he enters at second 10 and leaves at 11, the chase must last until 13; the retry comes at
  // 14 and ends it.
  if (timeToPlayerRangeToggle > Now()) {
    return CallLater("callPlayerOutOfRange", kShortestChase, [this] { PlayerOutFromRange(); });
  }
  isPlayerInRange = false;
  target = isLookUpComplete ? wanderPoints.front() : Level().empty;
  ChangeState(isLookUpComplete ? Wondering : LookUp);
}

void Charactor::GiveUp(float restSeconds) {
  RangeSensor().SetEnabled(false);
  timeForIdelState = Now() + restSeconds;
  isPlayerInRange = false;
  ChangeState(Idel);
}

void Charactor::HearSound(Object& source) {
  constexpr float kEarshot = 50;
  if (isDie || DistanceBetween(Owner(), source) > kEarshot) return;
  // Noted even during a chase, so that she goes to look once PlayerOutFromRange ends it.
  isLookUpComplete = false;
  if (charactorStates == Chaseing) return;
  target = source;
  ChangeState(LookUp);
}

void Charactor::Attack() {
  constexpr int kBlow = 55;
  // The animation triggers this, so she may have stopped attacking or lost sight of him since the
  // swing began.
  if (isDie || charactorStates != Attacking || PlayerHitPoints() == 0) return;
  if (!HasPlayerInSight(Owner())) return;
  if (PlayerHitPoints() <= kBlow) events::Send("GP_KilledByHomeOwner");
  HurtPlayer(kBlow, Owner());
}

void Charactor::TakeDamage(Vec3 point, int damage) {
  if (!WoundOwner(point, damage)) return;
  CallThePolice();
  RangeSensor().SetEnabled(false);
  DieAtHome();
  Owner().Get<FieldOfView>().SetEnabled(false);
  Owner().SetTag(kUntagged);
}

void Grany::OnStart() {
  WanderTo(0);
}

void Grany::WanderTo(int point) {
  // The remainder wraps the round: with four points, number 4 is point 0 again. An empty list
  // would divide by zero.
  CurrentWaveNumber = point % static_cast<int>(wanderPoints.size());
  target = wanderPoints.at(CurrentWaveNumber);
  ChangeState(Wondering);
}

void Grany::CustomUpdate() {
  constexpr float kRestAfterChase = 2;
  if (IsWalking() && HasCome(time, Now())) {
    time = Now() + 1;
    SetDestination();
  }
  if (charactorStates == Attacking) TurnTowards(Owner(), PlayerFeet());

  const bool isPlayerInHouse = Level().isplayerInHouse;
  const bool isAfterHim = charactorStates == Attacking || charactorStates == Chaseing;
  if (isAfterHim && !isPlayerInHouse) GiveUp(kRestAfterChase);

  const bool isRested = timeForIdelState < Now();
  const bool isDeaf = !RangeSensor().IsEnabled();
  // After GiveUp she is deaf, and goes on when the rest is over or, sooner, when the player is in
  // the house. With her sensor on, only a finished rest at a wander point moves her.
  const bool goesOn = isDeaf ? isRested || (isPlayerInHouse && !isNormalIdel)
                             : isRested && isNormalIdel && charactorStates == Idel;
  if (!goesOn) return;
  WanderTo(CurrentWaveNumber + 1);
  RangeSensor().SetEnabled(true);
}

void Grany::SetDestination() {
  constexpr float kAtPoint = 2;
  constexpr float kRestAtPoint = 60;
  constexpr float kAtNoise = 4;
  // She goes by depth alone, so her points must differ in z.
  const bool isLevel = std::abs(Owner().Position().z - target->Position().z) <= kAtPoint;
  if (charactorStates == Wondering && isLevel) {
    isNormalIdel = true;
    timeForIdelState = Now() + kRestAtPoint;
    return ChangeState(Idel);
  }
  if (charactorStates == LookUp && DistanceBetween(Owner(), *Level().empty) <= kAtNoise) {
    isLookUpComplete = true;
    return GiveUp(Random::Get().Float(3, 5));
  }
  nav->SetDestination(target == Refs().FPSplayer ? PlayerFeet() : target->Position());
}

void Grany::OnTriggerEnter(Collider& other) {
  if (other.Owner().HasTag(tags::kNpcDetection)) ChangeState(Attacking);
  if (charactorStates == Wondering && other.Owner().HasTag("WavePoint")) {
    WanderTo(Random::Get().Int(0, static_cast<int>(wanderPoints.size())));
  }
}

void Grany::OnTriggerStay(Collider& other) {
  if (!other.Owner().HasTag(tags::kNpcDetection) || !isPlayerInView) return;
  // Resumes the attack, at most once a second, when he is still within reach but regained sight of
  // him has put her back to chasing.
  if (charactorStates == Attacking || !HasCome(playerStaytime, Now())) return;
  playerStaytime = Now() + 1;
  ChangeState(Attacking);
}

void Grany::OnTriggerExit(Collider& other) {
  if (!other.Owner().HasTag(tags::kNpcDetection) || charactorStates != Attacking) return;
  target = Refs().FPSplayer;
  ChangeState(Chaseing);
}

}  // namespace morvane
