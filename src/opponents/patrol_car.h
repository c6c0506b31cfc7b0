#pragma once

#include "opponents/police_vehicle.h"

namespace morvane {

class Camera;

/// A police car that answers no dispatch. It stands at its first patrol point and drives its loop
/// only while the player is suspect. It takes no bribes: a suspect whom it catches is done for, and
/// so is anyone who rams it.
class Wondring_Police : public Pursuer {
 public:
  enum class PoliceState { Wondring, Agressive };

  Wondring_Police() : Pursuer({.points = 30, .lostByRam = 30, .refillSeconds = 40}) {}

  Handle<Camera> camera;
  PoliceState state = PoliceState::Wondring;
  /// Its own suspicion, beside the level's.
  bool isPlayerDoneSuspecious = false;

  void PlayerInview() override;
  void PlayerNotInview() override { isPlayerInVew = false; }

  void OnStart() override { HeadForNextPoint(); }
  void OnFrame() override;
  void OnAfterFrame() override { LeanWithGround(); }
  void OnTriggerEnter(Collider& other) override;
  void OnCollisionEnter(const Collision& collision) override;

 private:
  bool IsSuspicious() const;
  void ManageSpeed();
  void JudgePlayer();
  void BecomeAggressive();
  void HeadForNextPoint();
  void Hit() override;

  int destPoint = 0;
  /// Where it was on its loop when the suspicion began.
  int lastWondringPoint = 0;
};

}  // namespace morvane
