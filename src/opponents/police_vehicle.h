#pragma once

#include "core/layers.h"
#include "platform/math.h"
#include "platform/scene/component.h"

namespace morvane {

class NavAgent;

/// What all police cars share: an agent on their object, a loop of patrol points, and a body,
/// child 0, that leans with the ground.
class PoliceVehicle : public Component {
 public:
  /// Its children are the patrol points, in order.
  Handle<Object> carWonderPointParent;
  /// The ground is probed downwards from here.
  Handle<Object> RayObj;
  LayerMask layerMask{layers::kGround};

  /// An override calls this first.
  void OnCreate() override;

 protected:
  virtual void TogglePause(bool isRunning);
  /// The numbers wrap.
  Vec3 PatrolPoint(int number) const;
  int PatrolPointCount() const;
  /// The path is known, and less than this is left of it.
  bool IsWithin(float metres) const;
  /// Drives at that pace, and turns as the scene set its agent.
  void ResumeCruising(float speed, float acceleration);
  /// Holds back while the player's car is close ahead in its lane, since running into it would
  /// count as his ram, and keeps behind traffic that goes its way. Him on foot it runs down,
  /// unless it only drives round.
  void DriveWithCare(bool stopsForHimOnFoot);
  void StopDead();
  void LeanWithGround();

  Handle<NavAgent> nav;

 private:
  float angularSpeed_ = 0;
};

/// A police car that can catch the player. The sensors of police_sensors.h report to it.
class Pursuer : public PoliceVehicle {
 public:
  bool isPlayerInVew = false;
  /// He is in its close sensor.
  bool isPlayerInattackRange = false;

  virtual void PlayerInview() = 0;
  virtual void PlayerNotInview() = 0;
  void PlayerInAttackRange();
  void PlayerOutFromAttackRange() { isPlayerInattackRange = false; }

 protected:
  /// How much ramming it stands.
  struct Armour {
    int points = 0;
    int lostByRam = 0;
    float refillSeconds = 0;
  };

  explicit Pursuer(const Armour& armour) : armour_(armour), damageToPoliceCar(armour.points) {}

  /// The capture of the player.
  virtual void Hit() = 0;
  /// Books a collision with the player's car, and stalls for a moment. False when it follows too
  /// soon on the last to count.
  bool CountRam();
  bool IsWrecked() const { return damageToPoliceCar <= 0; }
  bool IsStalled() const;

 private:
  void CheckIsGameOver();

  Armour armour_;
  int damageToPoliceCar;
  double hitTime = 0;
};

/// A car that only drives its loop.
class WondringPolice : public PoliceVehicle {
 public:
  void OnCreate() override;
  void OnStart() override { HeadForNextPoint(); }
  void OnFrame() override;
  void OnAfterFrame() override { LeanWithGround(); }

 private:
  void HeadForNextPoint();

  int destPoint = 0;
  /// The pace that its scene set; traffic ahead holds it back only while it is there.
  float patrolSpeed_ = 0;
};

/// On a patrol point, for checking a route.
class PolicePoint : public Component {
 public:
  /// Whether a car can get from here to the next sibling by road alone.
  bool LeadsToNextPoint() const;
};

}  // namespace morvane
