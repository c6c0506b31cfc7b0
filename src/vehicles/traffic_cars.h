#pragma once

// Small components on the cars in the streets.

#include <string>

#include "platform/math.h"
#include "platform/scene/component.h"
#include "platform/scene/layer.h"

namespace morvane {

/// Sends the NavAgent beside it round a loop of waypoints, moving on when it should have arrived
/// or when it is stuck.
class TrafficCars : public Component {
 public:
  /// Only for the estimate of its arrival.
  float speed = 3;
  /// Its children are the waypoints. Those numbered 8 and 23 are skipped, so neither may be the
  /// number of waypoints.
  Handle<Object> carWavePointParent;
  int nodeNumbre = 0;

  /// On to the next waypoint.
  void SetDestination();

  void OnEnable() override;
  void OnFrame() override;

 private:
  void HeadForWaypoint();

  /// When it should arrive.
  double time = 0;
  /// When it next looks whether it has moved, and from where.
  double stopTime = 0;
  Vec3 pos;
};

/// A zone below a car with a TrafficDriver, which lets that car drive only while the player is
/// inside.
class PlayerDetectionTrafiCar : public Component {
 public:
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override { Notice(other, true); }
  void OnTriggerExit(Collider& other) override { Notice(other, false); }

 private:
  void Notice(const Collider& other, bool isInside);
  void Apply() const;

  bool isPlayerNear_ = false;
};

/// A zone that, during the first seconds of the scene, moves a named vehicle away.
class OffroadTruckRelocate : public Component {
 public:
  Vec3 relocatePosition;
  Vec3 relocateRotaion;
  std::string objectName;

  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;
};

/// Pitches its object with the ground below RayObj.
class SetRotation : public Component {
 public:
  Handle<Object> RayObj;
  LayerMask layerMask;

  void OnAfterFrame() override;
};

}  // namespace morvane
