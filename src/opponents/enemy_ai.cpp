/*
 * Drives a resident as a state machine. Sensor flags feed ChangeState, which settles whether he
 * reacts at all and leaves the choice to the fighter or the coward branch; Enter then switches the
 * animation, the agent's speed and the destination. Triggers he walks into (Arrive) and events in
 * his clips, such as StickIsPicked and CallComplete, move him on from states that a decision alone
 * does not finish. His death is written to the preferences, and OnStart reads it to keep him away
 * until the stamp has passed.
 */
#include "opponents/enemy_ai.h"

#include <chrono>
#include <ctime>

#include "core/level_manager.h"
#include "core/referance_manager.h"
#include "core/tags.h"
#include "opponents/player_access.h"
#include "opponents/resident_sensors.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/clock.h"
#include "platform/scene/random.h"
#include "platform/storage/preferences.h"
#include "services/events.h"

namespace morvane {
namespace {

using namespace std::chrono_literals;
using enum EnemyAi::State;

constexpr int kOwnerCalledHint = 10;
constexpr int kSheCalledHint = 68;

// What his key holds.
/// How far short of the player a chaser stops: within the reach of his blows, and not in the
/// player's face.
constexpr float kArmsLength = 0.85f;
constexpr int kAlive = 1;
constexpr int kDead = 2;
constexpr auto kAbsence = 3h;
constexpr const char* kStampPrefix = "SaveDateTimeForEnemyRespawn";
constexpr const char* kStampPattern = "%Y-%m-%d %H:%M:%S";

/// One that cannot be read has passed.
bool IsStillAhead(const std::string& stamp) {
  // The stamp is local time; -1 leaves it to mktime to work out whether daylight saving applied.
  std::tm fields{.tm_isdst = -1};
  if (!strptime(stamp.c_str(), kStampPattern, &fields)) return false;
  return std::chrono::system_clock::from_time_t(std::mktime(&fields)) > WallClock::Get().Now();
}

/// The one bool of his animator that is set in a state.
std::string_view ParameterOf(EnemyAi::State state) {
  switch (state) {
    case Idel:
      return {};
    case Chase:
    case GoingForWeapon:
    case GoingForScare:
      return "Runing";
    case Attack:
      return "AttackWithStick";
    case AttackWithHands:
      return "Attack";
    case Scare:
      return "Terifing";
    case GoingForIdel:
      return "Walking";
    case Calling:
      return "Talking";
    case Surprise:
      return "Surprise_";
    case PickWeapon:
      return "PickUp";
  }
  return {};
}

void Show(Handle<Object> object, bool isShown) {
  if (object) object->SetActive(isShown);
}

}  // namespace

void EnemyAi::OnCreate() {
  HouseOwner::OnCreate();
  // He begins at rest, in a pose that may lie off the floor. SetDestination turns the agent on
  // when he first sets off.
  nav->SetEnabled(false);
  playerInView = Owner().FindInChildren<PlayerInView>();
  playerInChaseRange = Owner().FindInChildren<PlayerInChaseRange>();
  playerInAttackRange = Owner().FindInChildren<PlayerInAttackRange>();

  anim->On("EndStanding").Add(*this, [this] { EndStanding(); });
  anim->On("ChangeSurpriseFlag").Add(*this, [this] { ChangeSurpriseFlag(); });
  anim->On("StickIsPicked").Add(*this, [this] { StickIsPicked(); });
  anim->On("CallComplete").Add(*this, [this] { CallComplete(); });
  anim->On("Attack").Add(*this, [this] { Attack(); });
  anim->On("Shout").Add(*this, [this] { Owner().Get<AudioSource>().Play(); });
}

void EnemyAi::OnStart() {
  // Returning here leaves the death record as it is, so the next start asks again. Otherwise he is
  // marked alive and the old stamp no longer counts.
  if (IsAwaitingRespawn()) return Owner().SetActive(false);
  Preferences::Get().Set(AiPref(), kAlive);
}

std::string EnemyAi::AiPref() const {
  // The record hangs on both names: renaming either object loses it, and two residents who share
  // both names share one record.
  return Owner().Name() + Owner().Parent()->Name();
}

std::array<std::string, 2> EnemyAi::PreferenceKeys() const {
  return {AiPref(), kStampPrefix + AiPref()};
}

bool EnemyAi::IsAwaitingRespawn() const {
  const Preferences& preferences = Preferences::Get();
  return preferences.Int("isloadGame") == 1 && preferences.Int(AiPref()) == kDead &&
         IsStillAhead(preferences.Text(kStampPrefix + AiPref()));
}

void EnemyAi::RecordDeath() const {
  // Killed at 14:00:00, he is stamped 17:00:00 in the pattern that IsStillAhead parses; the two
  // must keep the same format and the same local time.
  const LocalTime respawn = LocalTime::From(WallClock::Get().Now() + kAbsence);
  Preferences::Get().Set(kStampPrefix + AiPref(), respawn.Format(kStampPattern));
  Preferences::Get().Set(AiPref(), kDead);
}

bool EnemyAi::IsHesitating() {
  constexpr float kHesitation = 1.5f;
  // The first call starts the timer and returns true, as do later calls while it is pending. After
  // 1.5 seconds canHold falls for good and he decides again. An aggressive resident clears it at
  // once and never waits.
  if (!canHold || IsCallPending("unHold")) return canHold;
  canHold = !isAgressive;
  if (!canHold) return false;
  CallLater("unHold", kHesitation, [this] {
    canHold = false;
    ChangeState();
  });
  return true;
}

void EnemyAi::ChangeState() {
  if (isDie) return;
  // Or he would still be after a player who has long since gone to rob another house.
  if (!Level().isplayerInHouse) playerInView->isPlayerInView = false;
  const bool notices = playerInView->isPlayerInView || playerInChaseRange->isPlayerInChaseRange;
  const bool isAlerted = notices && Level().isplayerInHouse;
  // Someone passing outside does not get him up, nor use up his hesitation.
  if ((isAtRest_ && !isAlerted) || IsHesitating() || isRunningsurprise) return;

  if (isAlerted) playerInChaseRange->SetColliders(true);
  // CanPlaySurprise falls only at the clip's ChangeSurpriseFlag event. Until then
  // isRunningsurprise turns every decision away, so the clip must raise that event for him to go
  // on.
  if (CanPlaySurprise) return Enter(Surprise);
  if (cheractorType == CheractorType::StickMan || cheractorType == CheractorType::HandMan) {
    DecideAsFighter(isAlerted);
  } else {
    DecideAsCoward(isAlerted);
  }
}

void EnemyAi::DecideAsFighter(bool isAlerted) {
  const bool isInReach = playerInAttackRange->isPlayerInAttackRange;
  const bool usesStick = cheractorType == CheractorType::StickMan;
  // StickIsPicked arms him and decides again; leaving the state sooner would cut the pick-up
  // short.
  if (currentState == PickWeapon && !haveWeapon) return;
  if (!isAlerted && !isInReach) {
    // Once on his way to the stick he fetches it even if the player is lost from view.
    if (currentState == GoingForWeapon) return;
    Enter(GoingForIdel);
    return playerInChaseRange->SetColliders(false);
  }
  if (usesStick && !haveWeapon) return Enter(GoingForWeapon);
  if (!isInReach) return Enter(Chase);
  // Qualified, because inside a member function plain Attack names the method, not the state.
  Enter(usesStick ? State::Attack : AttackWithHands);
}

// He calls or hides only while the player is there to be seen; once begun, he carries it through.
void EnemyAi::DecideAsCoward(bool isAlerted) {
  if (!isAlerted || isScard || currentState == Calling) return;
  if (cheractorType == CheractorType::Coward) return Enter(Calling);
  // Nothing clears this flag, so he chooses to hide just once.
  isScard = true;
  Enter(GoingForScare);
}

void EnemyAi::Enter(State state) {
  // Cleared before the new one is set: Chase and GoingForWeapon share "Runing", and the reverse
  // order would leave it false.
  anim->SetBool(ParameterOf(currentState), false);
  currentState = state;
  anim->SetBool(ParameterOf(state), true);
  // Standing still is the default; only the states that call SetDestination below let the agent
  // move again.
  nav->isStopped = true;
  nav->speed = state == GoingForIdel ? walkingSpeed : runingSpeed;
  Show(phone, state == Calling);

  switch (state) {
    case Surprise:
      isRunningsurprise = true;
      // Cleared along with the move to Stand_Position, so that SetDestination does not put him
      // there a second time.
      isAtRest_ = false;
      Owner().SetLocalPosition(Stand_Position);
      Owner().Get<AudioSource>().Play();
      return DropGlass();
    case Chase:
      return SetDestination(PlayerFeet(), kArmsLength);
    case GoingForWeapon:
      return SetDestination(weaponPosition->Position());
    case GoingForIdel:
      return SetDestination(idelPosition->Position());
    case GoingForScare:
      return SetDestination(scaryPosition->Position());
    case Calling:
      return Show(phoneTex, false);
    default:
      return;
  }
}

void EnemyAi::SetDestination(Vec3 point, float stopShort) {
  // The state has already changed, but he gets no destination until EndStanding. Chase and
  // GoingForIdel ask again every frame, so their request goes through later.
  if (isStanding) return;
  // He is put on his feet before the agent is enabled, so that it starts from where he stands and
  // not from his resting pose.
  if (std::exchange(isAtRest_, false)) Owner().SetLocalPosition(Stand_Position);
  nav->SetEnabled(!Level().isPaused);
  nav->isStopped = false;
  nav->stoppingDistance = stopShort;
  nav->SetDestination(point);
}

void EnemyAi::DropGlass() {
  constexpr float kLiesFor = 3;
  if (!glass) return;
  anim->ApplyPose();
  // Taken off his body first, or it would go on moving with him; then its collider and physics
  // take over.
  glass->SetParent(Owner().Parent());
  glass->Get<Collider>().SetEnabled(true);
  glass->Get<Rigidbody>().SetKinematic(false);
  CallLater("DestroyGlass", kLiesFor, [this] { glass->Destroy(); });
}

void EnemyAi::HoldWeapon(bool isArmed) {
  haveWeapon = isArmed;
  Show(WeaponInHands, isArmed);
  Show(WeaponAtGround, !isArmed);
}

void EnemyAi::PhoneThePolice(int hint) {
  Level().ShowInstruction(hint);
  Refs().policeLight->SetActive(true);
  Level().CallPoliceImidiatly(Owner().Position(), 90s);
}

void EnemyAi::OnAfterFrame() {
  constexpr float kTurnRate = 12;
  if (Level().isPaused) return;
  if (currentState == State::Attack || currentState == AttackWithHands ||
      currentState == Surprise) {
    TurnTowards(Owner(), PlayerFeet(), EaseShare(kTurnRate, Clock::Get().Delta()));
  }
  // A chase needs the player's latest position, and the way home or a rest must end as soon as he
  // is noticed.
  if (currentState == Chase || currentState == GoingForIdel || currentState == Idel) ChangeState();
}

// Called on entering a trigger and while staying in it, since he may already stand inside when the
// state begins. Each test is tied to a state that its own action leaves, so repeated calls do
// nothing more.
void EnemyAi::Arrive(const Object& trigger) {
  if (isDie) return;
  const auto is = [&](Handle<Object> place) { return &trigger == place.OrNull(); };
  if (currentState == GoingForWeapon && is(weaponPosition)) Enter(PickWeapon);
  if (currentState == GoingForIdel && is(idelPosition)) ReachedAtIdel();
  // Cornered, he cowers where he is.
  const bool isCornered = trigger.HasTag(tags::kNpcDetection);
  if (currentState == GoingForScare && (is(scaryPosition) || isCornered)) ReachedAtScaryPoint();
}

void EnemyAi::ReachedAtIdel() {
  constexpr float kKeepsStickFor = 5;
  // Home at 0 seconds, off again at 2 and back at 4, he would lose the stick at 5 if the first
  // timer were still running; now he keeps it until 9.
  CancelCalls("RemoveWeapon");
  CallLater("RemoveWeapon", kKeepsStickFor, [this] {
    if (!isDie && isAtRest_ && !playerInView->isPlayerInView) HoldWeapon(false);
  });
  Enter(Idel);
  isAtRest_ = true;
  // The agent goes off before he is placed, because idel_Position may not be on the floor.
  nav->SetEnabled(false);
  Owner().SetLocalPosition(idel_Position);
  Owner().SetLocalEuler(idel_Rotation);
}

void EnemyAi::ReachedAtScaryPoint() {
  Enter(Scare);
  if (canCallPolice) PhoneThePolice(kOwnerCalledHint);
}

void EnemyAi::EndStanding() {
  isStanding = false;
}

void EnemyAi::ChangeSurpriseFlag() {
  CanPlaySurprise = false;
  isRunningsurprise = false;
  ChangeState();
}

void EnemyAi::StickIsPicked() {
  HoldWeapon(true);
  ChangeState();
}

void EnemyAi::CallComplete() {
  // Without this, DecideAsCoward would start a new call as soon as he left Calling with the player
  // still noticed.
  isScard = true;
  PhoneThePolice(kSheCalledHint);
  Enter(GoingForScare);
}

void EnemyAi::Attack() {
  // Played before the checks, so a blow that misses is heard too.
  if (isPlaySoundOnWeapon) Owner().Child(0).Get<AudioSource>().Play();
  if (isDie || !playerInAttackRange->isPlayerInAttackRange || PlayerHitPoints() == 0) return;
  // His reach is a zone that walls do not stop.
  if (!HasPlayerInSight(Owner())) return;
  const bool isPunch = cheractorType == CheractorType::HandMan;
  if (isPunch) (Random::Get().Chance(0.5f) ? Refs().punch1 : Refs().punch2)->Play();
  // Has to read the hit points before HurtPlayer: with a damageHit of 50, a player at 50 is
  // reported killed and one at 60 is not.
  if (PlayerHitPoints() <= damageHit) {
    events::Send(isPunch ? "GP_Player_Killed_by_Punch" : "GP_Player_Killed_by_Stick");
  }
  HurtPlayer(damageHit, Owner());
}

void EnemyAi::TakeDamage(Vec3 point, int damage) {
  if (!WoundOwner(point, damage)) return;
  events::Send("GP_HomeOwnerKilled");
  // Killed in his resting pose, he is first moved to where he stands, so that he does not die off
  // the floor.
  if (isAtRest_) Owner().SetLocalPosition(Stand_Position);
  DieAtHome();
  playerInView->Owner().SetActive(false);
  playerInChaseRange->Owner().SetActive(false);
  playerInAttackRange->Owner().SetActive(false);
  RecordDeath();
  SetEnabled(false);
}

}  // namespace morvane
