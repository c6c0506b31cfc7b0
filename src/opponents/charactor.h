#pragma once

#include <vector>

#include "opponents/field_of_view.h"
#include "opponents/house_owner.h"
#include "opponents/player_detection.h"

namespace morvane {

/// An owner who walks her house, goes to look at noises and chases whoever comes near. She beats
/// him with her stick or, on a day when she has mislaid it, runs for her phone. Child 0 is her
/// model, with the animator and her range sensor.
class Charactor : public HouseOwner, public Watcher, public RangeListener {
 public:
  float walkingSpeed = 2.5f;
  float ChaseingSpeed = 2.5f;
  /// The speed that her walk covers when it plays at its own pace.
  float animationOffsetSpeed = 2.5f;
  /// Triggers tagged "WavePoint"; at least one.
  std::vector<Handle<Object>> wanderPoints;
  Handle<Object> stick;
  Handle<Object> mobilePhone;

  /// Where she is heading.
  Handle<Object> target;
  CharactorStates charactorStates = CharactorStates::Idel;
  bool isPlayerInView = false;
  bool isPlayerInRange = false;

  void playerInView();
  void playerOutFromView();
  bool SeesPlayer() const override { return isPlayerInView; }
  void SightChanged(bool isSeen) override;
  void PlayerInRange() override;
  void PlayerOutFromRange() override;
  void HearSound(Object& source);
  void TakeDamage(Vec3 point, int damage) override;

  void OnCreate() override;
  void OnFrame() override;
  void OnAfterFrame() override;

 protected:
  /// Her work of each frame, while she lives and play runs.
  virtual void CustomUpdate() = 0;
  void ChangeState(CharactorStates state);
  /// Forgets the player at once, and is deaf to him while she rests for that long.
  void GiveUp(float restSeconds);
  bool IsWalking() const;
  Collider& RangeSensor() const;

  /// Cleared by a noise, until she has been to look.
  bool isLookUpComplete = true;
  /// She rests at a wander point, and until when.
  bool isNormalIdel = false;
  double timeForIdelState = 0;

 private:
  void BeginChase();
  void CallThePolice();
  void Attack();

  /// A chase does not end before this.
  double timeToPlayerRangeToggle = 0;
  /// She means to call the police. Without her stick she tells them to hurry.
  bool sendPoliceCall = false;
};

/// The granny: she potters from room to room, with long rests between.
class Grany : public Charactor {
 public:
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  void CustomUpdate() override;
  void SetDestination();
  void WanderTo(int point);

  /// The wander point that she picked last.
  int CurrentWaveNumber = 0;
  // When she next plans her way, and next checks on a player who stays within her reach.
  double time = 0;
  double playerStaytime = 0;
};

}  // namespace morvane
