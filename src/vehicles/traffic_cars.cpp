/*
 * Keeps street cars moving and decides when they may drive, each component working alone on its
 * object. A car is given a new waypoint either when its estimated arrival time has passed or when
 * a periodic check finds it has hardly moved. A separate zone switches the parent's driver on and
 * off from two inputs, the player's presence and the pause state.
 */
#include "vehicles/traffic_cars.h"

#include <cmath>

#include "core/level_manager.h"
#include "core/tags.h"
#include "platform/kits/crowd/traffic_driver.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/clock.h"

namespace morvane {
namespace {

constexpr float kStallCheckSeconds = 1.5f;
constexpr float kLeastProgress = 4;

}  // namespace

void TrafficCars::OnEnable() {
  stopTime = Clock::Get().Time() + kStallCheckSeconds;
  // The first check measures from the origin, and later ones from where the previous check found
  // the car.
  pos = {};
  HeadForWaypoint();
}

void TrafficCars::OnFrame() {
  const double now = Clock::Get().Time();
  if (time <= now) SetDestination();
  if (stopTime > now) return;
  if (glm::distance(Owner().Position(), pos) < kLeastProgress) SetDestination();
  pos = Owner().Position();
  stopTime = now + kStallCheckSeconds;
}

void TrafficCars::SetDestination() {
  const bool skipsOne = nodeNumbre == 7 || nodeNumbre == 22;
  // From 7 the next is 9. From 22 the step of two gives 24, which wraps to 0 in a loop of 24.
  nodeNumbre = (nodeNumbre + (skipsOne ? 2 : 1)) % carWavePointParent->ChildCount();
  HeadForWaypoint();
}

void TrafficCars::HeadForWaypoint() {
  const Vec3 waypoint = carWavePointParent->Child(nodeNumbre).Position();
  Owner().Get<NavAgent>().SetDestination(waypoint);
  // Straight-line distance, rounded down before the division: 10.9 units at speed 3 give 10 / 3,
  // about 3.3 seconds.
  time = Clock::Get().Time() + std::floor(glm::distance(Owner().Position(), waypoint)) / speed;
}

void PlayerDetectionTrafiCar::OnStart() {
  // The argument is ignored because Apply reads the pause state afresh, together with the player's
  // presence.
  Level().TogglePause.Add(*this, [this](bool) { Apply(); });
  Apply();
}

void PlayerDetectionTrafiCar::Notice(const Collider& other, bool isInside) {
  if (!other.Owner().HasTag(tags::kPlayer)) return;
  isPlayerNear_ = isInside;
  Apply();
}

void PlayerDetectionTrafiCar::Apply() const {
  Owner().Parent()->Get<TrafficDriver>().SetEnabled(isPlayerNear_ && !Level().isPaused);
}

void OffroadTruckRelocate::OnStart() {
  constexpr float kLifeSeconds = 15;
  CallLater("remove", kLifeSeconds, [this] { Owner().Destroy(); });
}

void OffroadTruckRelocate::OnTriggerEnter(Collider& other) {
  Object& root = other.Owner().Root();
  if (root.Name() == objectName) root.SetPose(relocatePosition, FromEuler(relocateRotaion));
}

void SetRotation::OnAfterFrame() {
  constexpr float kRadius = 0.5f;
  constexpr float kReach = 2;
  // The tilt only shows, and a car coming into sight takes it at once, deep in the haze.
  if (!IsInMainSight(Owner().Position())) return;
  const auto ground = Physics::Get().SphereCast({RayObj->Position(), -RayObj->Up()}, kRadius,
                                                kReach, {.layers = layerMask});
  // A right of (1,0,0) and a level normal of (0,1,0) give a forward of (0,0,1). With no ground in
  // reach the last rotation stays.
  if (ground) Owner().SetRotation(LookRotation(glm::cross(Owner().Right(), ground->normal)));
}

}  // namespace morvane
