#pragma once

#include <array>
#include <string>

#include "opponents/house_owner.h"
#include "platform/physics/collider.h"

namespace morvane {

class PlayerInAttackRange;
class PlayerInChaseRange;
class PlayerInView;

enum class CheractorType {
  /// Fetches his stick and beats the intruder.
  StickMan,
  /// Uses his fists.
  HandMan,
  /// Phones the police, then hides.
  Coward,
  /// Hides, straight from the sink.
  CowardWash,
  /// Hides.
  CowardHide,
};

/// A resident. He rests until he sees or hears the player in the house, is startled once, and then
/// does what his kind does. Killed, he stays away for three hours of real time. His sensors
/// (resident_sensors.h) are on his children.
class EnemyAi : public HouseOwner {
 public:
  enum class State {
    Idel,
    Chase,
    Attack,
    AttackWithHands,
    Scare,
    GoingForWeapon,
    GoingForIdel,
    GoingForScare,
    Calling,
    Surprise,
    PickWeapon,
  };

  CheractorType cheractorType = CheractorType::StickMan;
  /// He phones from his hiding place.
  bool canCallPolice = false;
  /// Each blow plays the sound on his first child.
  bool isPlaySoundOnWeapon = false;
  int damageHit = 50;
  float runingSpeed = 4;
  float walkingSpeed = 3.5f;

  // Where he goes: each a trigger. His kind needs only some.
  Handle<Object> weaponPosition;
  Handle<Object> idelPosition;
  Handle<Object> scaryPosition;

  // What he handles, if he has it.
  Handle<Object> WeaponInHands;
  /// `weaponPosition` lies below it, and so is gone while he is armed.
  Handle<Object> WeaponAtGround;
  Handle<Object> phone;
  /// The phone where it lies until the call.
  Handle<Object> phoneTex;
  /// He drops it when he is startled.
  Handle<Object> glass;

  // Within his parent: his pose at rest, and where he stands when he gets up.
  Vec3 idel_Position;
  Vec3 idel_Rotation;
  Vec3 Stand_Position;

  State currentState = State::Idel;
  /// He reacts without the first hesitation.
  bool isAgressive = false;

  /// Decides what to do, after anything has changed.
  void ChangeState();
  /// The preferences that keep whether he lies dead, and until when.
  std::array<std::string, 2> PreferenceKeys() const;
  void TakeDamage(Vec3 point, int damage) override;

  void OnCreate() override;
  void OnStart() override;
  void OnAfterFrame() override;
  void OnTriggerEnter(Collider& other) override { Arrive(other.Owner()); }
  void OnTriggerStay(Collider& other) override { Arrive(other.Owner()); }

 private:
  bool UsesAgent() const override { return !isDie && !isAtRest_; }

  std::string AiPref() const;
  bool IsAwaitingRespawn() const;
  void RecordDeath() const;

  bool IsHesitating();
  void DecideAsFighter(bool isAlerted);
  void DecideAsCoward(bool isAlerted);
  void Enter(State state);
  void SetDestination(Vec3 point, float stopShort = 0);
  void DropGlass();
  void HoldWeapon(bool isArmed);
  void PhoneThePolice(int hint);

  void Arrive(const Object& trigger);
  void ReachedAtIdel();
  void ReachedAtScaryPoint();

  // The marked moments of his clips.
  void EndStanding();
  void ChangeSurpriseFlag();
  void StickIsPicked();
  void CallComplete();
  void Attack();

  Handle<PlayerInView> playerInView;
  Handle<PlayerInChaseRange> playerInChaseRange;
  Handle<PlayerInAttackRange> playerInAttackRange;

  bool haveWeapon = false;
  /// He has called, or has chosen to hide.
  bool isScard = false;
  /// His first reaction is still to be held back.
  bool canHold = true;
  bool CanPlaySurprise = true;
  bool isRunningsurprise = false;
  /// He is still getting up, and cannot set off.
  bool isStanding = true;
  /// He is in his pose of rest, which may lie off the floor.
  bool isAtRest_ = true;
};

}  // namespace morvane
