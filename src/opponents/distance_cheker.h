#pragma once

#include "platform/math.h"
#include "platform/scene/component.h"

namespace morvane {

/// The judgement of the PoliceCar beside it: whether the player is suspect, and whether he is still
/// at the scene of the crime.
class DistanceCheker : public Component {
 public:
  Vec3 CripmePos;
  float range = 20;
  bool startChecking = false;
  /// The player is within `range` of the crime.
  bool isPlayerInHouseRange = false;

  /// Measures against this crime point from now on.
  void StartCheking(Vec3 pos, float metres);
  /// Drops the suspicion, and the result of any job that is under way, and judges nothing for a
  /// while.
  void Forget(float seconds = 0);

  void OnEnable() override { Forget(); }
  void OnDisable() override;

 private:
  Routine CheckSuspicion(float delay);
  Routine CheckCrimeRange();

  RoutineId suspicionCheck_{};
};

}  // namespace morvane
