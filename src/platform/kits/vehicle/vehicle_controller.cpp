#include "platform/kits/vehicle/vehicle_controller.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/clock.h"
#include "platform/scene/object.h"

namespace morvane {
namespace {

constexpr int kReverse = -1;
/// Below this speed the direction of travel may change.
constexpr float kStandstill = 0.6f;
constexpr float kShiftSeconds = 0.2f;
constexpr float kPowerWhileShifting = 0.5f;
/// A gear is left for the one below at this share of that one's top speed.
constexpr float kShiftDownShare = 0.8f;
/// The engine's braking with no pedal pressed, in metres a second squared.
constexpr float kCoasting = 1.8f;
/// Full locks a second, away from the middle and back towards it.
constexpr float kSteerRate = 3.5f;
constexpr float kCenteringRate = 7;
/// The rear tyres hold a little better, so that a car at its limit runs wide instead of spinning.
constexpr float kRearGripBonus = 1.2f;
constexpr float kSoftGroundGrip = 0.75f;
/// Slower contacts are nudges.
constexpr float kLeastImpactSpeed = 2.5f;
/// Along the normal, in metres a second: some 18 km/h head-on, or a wall met at city speed at more
/// than some twenty degrees.
constexpr float kLeastCrashSpeed = 5;

/// `force`, held back to what the tyre can pass on as far as `assist` says.
float Assisted(float force, const Wheel& wheel, float assist) {
  const float traction = wheel.grip * wheel.load * (1 - wheel.slip);
  return glm::mix(force, std::clamp(force, -traction, traction), assist);
}

int HardnessOf(GroundMaterial ground) {
  const bool isHard = ground == GroundMaterial::Hard || ground == GroundMaterial::Wood;
  return isHard - (ground == GroundMaterial::Soft);
}

}  // namespace

float VehicleController::Speed() const {
  return body_ ? glm::dot(body_->Velocity(), Owner().Forward()) : 0;
}

float VehicleController::Revs() const {
  return std::min(std::abs(Speed()) / TopOfGear(gear_), 1.0f);
}

void VehicleController::OnCreate() {
  body_ = Owner().Get<Rigidbody>();
  wheels_ = Owner().Get<WheelSet>();
  Bounds hubs;
  for (const Wheel& wheel : wheels_->Wheels()) hubs.Add(wheel.hub);
  wheelbase_ = hubs.Size().z;
  middle_ = hubs.Center().z;
  Park();
}

void VehicleController::OnDisable() {
  if (wheels_) Park();
}

void VehicleController::Park() {
  input = {};
  gear_ = 1;
  load_ = 0;
  for (Wheel& wheel : wheels_->Wheels()) {
    wheel.driveForce = 0;
    wheel.brakeForce = settings.braking * body_->Mass() / wheels_->Wheels().size();
    wheel.grip = settings.grip;
  }
}

void VehicleController::OnFixedStep() {
  const float speed = Speed();
  ChooseGear(speed);
  Steer(speed);

  const float brake = gear_ == kReverse ? input.throttle : input.brake;
  load_ = brake > 0 ? 0 : (gear_ == kReverse ? input.brake : input.throttle);
  const float massPerWheel = body_->Mass() / wheels_->Wheels().size();
  const float drive = EngineAcceleration(speed) * load_ * massPerWheel;
  const float braking = std::max(settings.braking * brake, kCoasting) * massPerWheel;
  for (Wheel& wheel : wheels_->Wheels()) {
    wheel.grip = GripOf(wheel);
    wheel.driveForce = Assisted(drive, wheel, assists.tractionControl);
    wheel.brakeForce = Assisted(braking, wheel, assists.brakeAssist);
  }
  if (load_ > 0) body_->Wake();
}

void VehicleController::ChooseGear(float speed) {
  shiftSecondsLeft_ = MoveTowards(shiftSecondsLeft_, 0, Clock::kFixedDelta);
  if (gear_ == kReverse) {
    if (input.throttle > 0 && speed > -kStandstill) gear_ = 1;
  } else if (input.brake > 0 && input.throttle == 0 && speed < kStandstill) {
    gear_ = kReverse;
  } else if (gear_ < settings.gearCount && speed > TopOfGear(gear_)) {
    ++gear_;
    shiftSecondsLeft_ = kShiftSeconds;
  } else if (gear_ > 1 && speed < TopOfGear(gear_ - 1) * kShiftDownShare) {
    --gear_;
  }
}

float VehicleController::TopOfGear(int gear) const {
  if (gear == kReverse) return settings.topReverseSpeed;
  return settings.topSpeed * static_cast<float>(gear) / static_cast<float>(settings.gearCount);
}

void VehicleController::Steer(float speed) {
  const bool isCentering = std::abs(input.steer) < std::abs(steer_) || input.steer * steer_ < 0;
  const float rate = isCentering ? kCenteringRate : kSteerRate;
  steer_ = MoveTowards(steer_, std::clamp(input.steer, -1.0f, 1.0f), rate * Clock::kFixedDelta);

  // The angle at which the turn takes all the grip there is.
  const float usable =
      glm::degrees(std::atan2(wheelbase_ * settings.grip * kGravity, speed * speed));
  const float lock =
      glm::mix(settings.fullLock, std::min(usable, settings.fullLock), assists.steeringLimit);
  for (Wheel& wheel : wheels_->Wheels()) wheel.steerAngle = IsFront(wheel) ? steer_ * lock : 0;
}

float VehicleController::EngineAcceleration(float speed) const {
  const float direction = gear_ == kReverse ? -1 : 1;
  const float top = gear_ == kReverse ? settings.topReverseSpeed : settings.topSpeed;
  const float share = std::clamp(speed * direction / top, 0.0f, 1.0f);
  const float power = shiftSecondsLeft_ > 0 ? kPowerWhileShifting : 1;
  return direction * settings.acceleration * (1 - share * share) * power;
}

float VehicleController::GripOf(const Wheel& wheel) const {
  const float balance = assists.tyreFrictionBalance;
  const float axle = 2 * (IsFront(wheel) ? balance : (1 - balance) * kRearGripBonus);
  return settings.grip * axle * (wheel.ground == GroundMaterial::Soft ? kSoftGroundGrip : 1);
}

void VehicleController::Feel(const Collision& collision, bool isEntry) {
  if (contactFilter && !contactFilter(collision)) return;
  // Scraping the underside, as on a kerb or after a jump, is no crash.
  constexpr float kUndersideAngle = 40;
  Impact impact{.collision = collision, .isEntry = isEntry};
  float count = 0;
  for (const auto& [point, normal] : collision.contacts) {
    const float speed = glm::dot(collision.relativeVelocity, normal);
    if (speed < kLeastImpactSpeed || AngleBetween(normal, Owner().Up()) < kUndersideAngle) continue;
    impact.point += point;
    impact.velocity += normal * speed;
    impact.hardness += HardnessOf(collision.other.ground);
    impact.isCrash |= speed >= kLeastCrashSpeed;
    ++count;
  }
  // The wheels ride up onto a kerb of the ground they run on.
  impact.isCrash &= !wheels_->GroundLayers().Contains(collision.other.Owner().GetLayer());
  if (count == 0) return;
  impact.point /= count;
  impact.velocity /= count;
  impacted.Raise(impact);
}

}  // namespace morvane
