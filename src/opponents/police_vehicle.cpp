/*
 * Drives the police cars along their patrol loops, holds them back behind traffic and the player,
 * and keeps the score of rams. The agent fetched in OnCreate does the steering, and the other
 * methods adjust its speed, its stop flag and its goal. DriveWithCare can only lower the speed, so
 * a caller has to set the wanted pace before each call. Rams are scored through named delayed
 * calls, which also serve as the record of a running series or stall.
 */
#include "opponents/police_vehicle.h"

#include "core/level_manager.h"
#include "opponents/player_access.h"
#include "platform/kits/crowd/traffic_driver.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/clock.h"

namespace morvane {
namespace {

constexpr std::string_view kStallCall = "releseNavMesh";

}  // namespace

void PoliceVehicle::OnCreate() {
  nav = Owner().Get<NavAgent>();
  // Kept so that ResumeCruising can restore the turning rate after it has been changed.
  angularSpeed_ = nav->angularSpeed;
  Level().TogglePause.Add(*this, [this](bool isRunning) { TogglePause(isRunning); });
}

void PoliceVehicle::TogglePause(bool isRunning) {
  nav->SetEnabled(isRunning);
}

int PoliceVehicle::PatrolPointCount() const {
  return carWonderPointParent->ChildCount();
}

Vec3 PoliceVehicle::PatrolPoint(int number) const {
  // Number 7 on a route of 5 points gives child 2. The route needs at least one point, as the
  // count is the divisor.
  return carWonderPointParent->Child(number % PatrolPointCount()).Position();
}

bool PoliceVehicle::IsWithin(float metres) const {
  // While a path is still being worked out, the remaining distance says nothing about the new
  // goal, so the car does not count as near.
  return !nav->IsPathPending() && nav->RemainingDistance() < metres;
}

void PoliceVehicle::ResumeCruising(float speed, float acceleration) {
  nav->speed = speed;
  nav->acceleration = acceleration;
  nav->angularSpeed = angularSpeed_;
}

void PoliceVehicle::DriveWithCare(bool stopsForHimOnFoot) {
  constexpr float kLaneOnFoot = 1.9f;
  constexpr float kLaneByCar = 2.4f;
  constexpr float kGap = 7;
  constexpr float kCarLength = 5;
  const bool isInCar = Level().isPlayerInCar;
  // The stopping distance, v²/2a: at speed 10 and acceleration 5 it is 10, so the car stops for a
  // player less than 17 ahead. The acceleration must not be zero.
  const float brakingWay = glm::dot(nav->velocity, nav->velocity) / (2 * nav->acceleration);
  const Vec3 player = Owner().PointToLocal(PlayerOrHisCar().Position());
  const bool isInLane = std::abs(player.x) < (isInCar ? kLaneByCar : kLaneOnFoot);
  const bool isAhead = player.z > 0 && glm::length(player) < kGap + brakingWay;
  // Written on every call, which also releases the car once the lane is clear. A call during the
  // stall after a ram would therefore end that stall early.
  nav->isStopped = (isInCar || stopsForHimOnFoot) && isInLane && isAhead;

  // Traffic that goes its way it follows, for it could not pass on a bend without getting wedged.
  // It looks as far ahead as its agent would begin to swerve.
  constexpr float kSecondsAhead = 1.5f;
  const float reach = kGap + brakingWay + glm::length(nav->velocity) * kSecondsAhead;
  const QueryFilter traffic{.layers = {layers::kTraffic}};
  for (const Collider* found : Physics::Get().OverlapSphere(Owner().Position(), reach, traffic)) {
    const TrafficDriver* driver = found->Owner().FindInParents<TrafficDriver>();
    if (!driver || !driver->IsRunning()) continue;
    const Object& car = driver->Owner();
    const Vec3 ahead = Owner().PointToLocal(car.Position());
    // Closer than that it would be in the car's own way, and keep it waiting.
    const bool isInFront = ahead.z > 0 && car.PointToLocal(Owner().Position()).z < -kCarLength;
    // An oncoming car has this one in front of it, at positive z, and so fails the test. With
    // several cars ahead, the minimum leaves the pace of the slowest.
    if (isInFront && std::abs(ahead.x) < kLaneByCar) {
      nav->speed = std::min(nav->speed, driver->Speed());
    }
  }
}

void PoliceVehicle::StopDead() {
  nav->isStopped = true;
  // The stop flag alone would let the car roll on while it brakes.
  nav->velocity = {};
}

void PoliceVehicle::LeanWithGround() {
  constexpr float kProbeLength = 2;
  constexpr float kLeanRate = 8;
  // The lean only shows; out of the camera's sight the body eases into it when next seen.
  if (nav->velocity == Vec3(0) || !IsInMainSight(Owner().Position())) return;
  const auto ground =
      Physics::Get().Raycast({RayObj->Position(), -kUp}, kProbeLength, {.layers = layerMask});
  if (!ground) return;
  Object& body = Owner().Child(0);
  // The heading comes from the car and the tilt from the ground: crossing its right side with the
  // surface normal gives a forward that lies along the slope.
  const Quat leaning = LookRotation(glm::cross(Owner().Right(), ground->normal), ground->normal);
  body.SetRotation(
      glm::slerp(body.Rotation(), leaning, EaseShare(kLeanRate, Clock::Get().Delta())));
}

void Pursuer::PlayerInAttackRange() {
  isPlayerInattackRange = true;
}

// The score is judged when the series closes, 20 seconds after its first ram. With 40 points and
// 10 lost by each ram, four counted rams bring it to 0 and lead to Hit, while three leave 10,
// which is then topped up to 40.
bool Pursuer::CountRam() {
  constexpr float kSecondsBetweenRams = 1;
  constexpr float kStallSeconds = 2;
  constexpr float kSeriesSeconds = 20;
  const double now = Clock::Get().Time();
  // One crash can report several contacts, so those within a second of the last counted ram are
  // ignored.
  if (now - hitTime <= kSecondsBetweenRams) return false;
  hitTime = now;
  damageToPoliceCar -= armour_.lostByRam;

  // Both count from the first ram of a series.
  if (!IsCallPending("MakeValueFull")) {
    CallLater("MakeValueFull", armour_.refillSeconds,
              [this] { damageToPoliceCar = armour_.points; });
  }
  if (!IsCallPending("CheckIsGameOver")) {
    CallLater("CheckIsGameOver", kSeriesSeconds, [this] { CheckIsGameOver(); });
  }
  StopDead();
  CallLater(kStallCall, kStallSeconds, [this] { nav->isStopped = false; });
  return true;
}

bool Pursuer::IsStalled() const {
  // The pending call is itself the state, so the stall ends exactly when the agent is released.
  return IsCallPending(kStallCall);
}

void Pursuer::CheckIsGameOver() {
  if (Level().IsGameOver) return;
  if (IsWrecked()) return Hit();
  damageToPoliceCar = armour_.points;
}

void WondringPolice::OnCreate() {
  // The base must run first, because it fetches the agent whose speed is read next.
  PoliceVehicle::OnCreate();
  patrolSpeed_ = nav->speed;
}

void WondringPolice::OnFrame() {
  // It takes the next point before it would have to brake for this one.
  constexpr float kNearEnough = 8;
  if (IsWithin(kNearEnough)) HeadForNextPoint();
  // Set afresh before DriveWithCare, which would otherwise leave the car at the pace of traffic
  // long gone.
  nav->speed = patrolSpeed_;
  constexpr bool kStopsForHimOnFoot = true;
  DriveWithCare(kStopsForHimOnFoot);
}

void WondringPolice::HeadForNextPoint() {
  // destPoint names the point to head for next, so OnStart sends the car to point 0 and the first
  // arrival sends it on to point 1.
  nav->SetDestination(PatrolPoint(destPoint));
  destPoint = (destPoint + 1) % PatrolPointCount();
}

bool PolicePoint::LeadsToNextPoint() const {
  constexpr float kReach = 1;
  constexpr AreaMask kRoads = MaskOf(kRoadArea);
  const Object& route = *Owner().Parent();
  // The last point leads back to the first: on a route of 6, index 5 gives 0.
  const Object& nextPoint = route.Child((Owner().SiblingIndex() + 1) % route.ChildCount());
  const NavMesh& mesh = *Navigation::Get().Mesh(AgentSize::Car);
  const auto from = mesh.Nearest(Owner().Position(), kReach, kRoads);
  const auto to = mesh.Nearest(nextPoint.Position(), kReach, kRoads);
  // False as well when either point lies more than 1 from a road. A path that ends short of the
  // goal is not complete and does not count.
  return from && to && mesh.FindPath(*from, *to, {.areas = kRoads}).isComplete;
}

}  // namespace morvane
