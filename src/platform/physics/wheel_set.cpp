/*
 * Runs Bullet's raycast vehicle for one car. OnStart builds the chassis that all later steps work
 * on. Each fixed step then copies the driver's settings into Bullet, lets it cast the wheel rays
 * and apply its forces, and copies the findings back to the wheels. Wheels, Bullet's wheel infos
 * and the probe's materials are matched by index alone, so their order must stay the same. A
 * braked car that hardly moves finally loses its drift along the ground.
 */
#include "platform/physics/wheel_set.h"

#include <algorithm>

#include "platform/physics/physics.h"
#include "platform/physics/proxies.h"
#include "platform/scene/clock.h"

namespace morvane {
namespace {

/// Below this speed the brakes hold a car exactly, where tyre friction alone would let it creep.
constexpr float kHoldingSpeed = 0.35f;

/// Finds the ground for the wheels, which Bullet asks about in order.
struct GroundProbe : btVehicleRaycaster {
  void* castRay(const btVector3& from, const btVector3& to,
                btVehicleRaycasterResult& result) override {
    const float reach = from.distance(to);
    const Ray ray{FromBullet(from), FromBullet((to - from) / reach)};
    const auto hit = Physics::Get().Raycast(ray, reach, filter);
    // One entry for each ray, a miss included, or the materials would shift against the wheels in
    // ReadBack.
    materials.push_back(hit ? hit->collider->ground : GroundMaterial::None);
    if (!hit) return nullptr;
    result.m_hitPointInWorld = ToBullet(hit->point);
    result.m_hitNormalInWorld = ToBullet(hit->normal);
    // Bullet wants a share of the ray: a hit at 0.3 on a ray of 0.6 gives 0.5.
    result.m_distFraction = hit->distance / reach;
    // Bullet only tests this for null, which means no ground.
    return hit->collider;
  }

  QueryFilter filter;
  std::vector<GroundMaterial> materials;
};

float AngularFrequency(const Suspension& suspension) {
  return 2 * kPi * suspension.frequency;
}

/// How far the springs give under the car's own weight.
float Sag(const Suspension& suspension) {
  // At rest the spring's pull per kilogram, the squared frequency times the sag, equals gravity.
  // At 1.6 cycles per second that is about 9.8 / 101, or 0.097 m.
  return kGravity / (AngularFrequency(suspension) * AngularFrequency(suspension));
}

/// Bullet's springs and dampers are per wheel and per kilogram of the whole car.
btRaycastVehicle::btVehicleTuning TuningFor(const Suspension& suspension, float wheelCount) {
  const float frequency = AngularFrequency(suspension);
  btRaycastVehicle::btVehicleTuning tuning;
  // Four wheels at 1.6 cycles per second get about 101 / 4 = 25 each.
  tuning.m_suspensionStiffness = frequency * frequency / wheelCount;
  // With a damping of 1 this is critical damping, shared among the wheels.
  tuning.m_suspensionDamping = 2 * suspension.damping * frequency / wheelCount;
  tuning.m_suspensionCompression = tuning.m_suspensionDamping;
  tuning.m_maxSuspensionTravelCm = (suspension.travel + Sag(suspension)) * 100;
  return tuning;
}

}  // namespace

struct WheelSet::Chassis {
  explicit Chassis(btRigidBody& body) : vehicle({}, &body, &probe) {}

  // Declared before the vehicle, which keeps a pointer to it, so that it is built first and
  // destroyed last.
  GroundProbe probe;
  btRaycastVehicle vehicle;
};

WheelSet::WheelSet(std::vector<Wheel> wheels, Suspension suspension, LayerMask groundLayers)
    : wheels_(std::move(wheels)), suspension_(suspension), groundLayers_(groundLayers) {}

// Defined here because the unique_ptr needs the complete Chassis to delete it.
WheelSet::~WheelSet() = default;

void WheelSet::OnStart() {
  // A wheel that meets a kerb pushes no harder than this many times its share of the weight.
  constexpr float kHardestBump = 4;
  body_ = Owner().Get<Rigidbody>();
  chassis_ = std::make_unique<Chassis>(body_->Synced().rigid);
  chassis_->probe.filter = {.layers = groundLayers_, .ignore = &Owner()};
  // The axes by index: x to the right, y up, z forward.
  chassis_->vehicle.setCoordinateSystem(0, 1, 2);

  const auto count = static_cast<float>(wheels_.size());
  btRaycastVehicle::btVehicleTuning tuning = TuningFor(suspension_, count);
  // A car of 1000 kg on four wheels gets at most about 9800 N at each, four times its share of
  // 2450 N.
  tuning.m_maxSuspensionForce = kHardestBump * body_->Mass() * kGravity / count;
  for (const Wheel& wheel : wheels_) {
    // The spring's rest length includes the sag, so under the car's weight it shortens to
    // `travel`, the length at which ReadBack finds a lift of 0.
    btWheelInfo& info = chassis_->vehicle.addWheel(
        ToBullet(wheel.hub), ToBullet(-kUp), ToBullet(-kRight),
        suspension_.travel + Sag(suspension_), wheel.radius, tuning, /*isFrontWheel=*/false);
    info.m_rollInfluence = suspension_.lean;
  }
}

void WheelSet::OnFixedStep() {
  // Driving has to wake the car, as a sleeping one is skipped below and keeps the readings of its
  // last step.
  if (std::ranges::any_of(wheels_, [](const Wheel& wheel) { return wheel.driveForce != 0; })) {
    body_->Wake();
  }
  if (body_->IsKinematic() || body_->IsAsleep()) return;
  Command();
  chassis_->probe.materials.clear();
  chassis_->vehicle.updateVehicle(Clock::kFixedDelta);
  ReadBack();
  HoldStill();
}

void WheelSet::Command() {
  const Vec3 center = body_->Synced().center;
  for (int index = 0; const Wheel& wheel : wheels_) {
    btWheelInfo& info = chassis_->vehicle.getWheelInfo(index++);
    // The spring hangs from a point `travel` above the hub, measured from the body's centre, where
    // Bullet has its origin.
    info.m_chassisConnectionPointCS = ToBullet(wheel.hub + kUp * suspension_.travel - center);
    info.m_steering = glm::radians(wheel.steerAngle);
    info.m_engineForce = wheel.driveForce;
    // Bullet takes the engine as a force but the brake as an impulse for one step.
    info.m_brake = wheel.brakeForce * Clock::kFixedDelta;
    info.m_frictionSlip = wheel.grip;
  }
}

void WheelSet::ReadBack() {
  for (int index = 0; Wheel & wheel : wheels_) {
    const btWheelInfo& info = chassis_->vehicle.getWheelInfo(index);
    wheel.isOnGround = info.m_raycastInfo.m_isInContact;
    wheel.ground = chassis_->probe.materials.at(index++);
    wheel.contactPoint = FromBullet(info.m_raycastInfo.m_contactPointWS);
    wheel.load = info.m_wheelsSuspensionForce;
    // Bullet's skid info is 1 at full grip. It says nothing of a wheel in the air, which counts as
    // not slipping.
    wheel.slip = wheel.isOnGround ? 1 - info.m_skidInfo : 0;
    // A spring pressed from 0.18 to 0.10 means a lift of 0.08; one longer than `travel` gives a
    // negative lift.
    wheel.lift = suspension_.travel - info.m_raycastInfo.m_suspensionLength;
  }
}

void WheelSet::HoldStill() {
  const auto isBraking = [](const Wheel& wheel) {
    return wheel.isOnGround && wheel.brakeForce > 0 && wheel.driveForce == 0;
  };
  // One wheel that is off the ground, unbraked or driven is enough to leave the car to Bullet.
  if (!std::ranges::all_of(wheels_, isBraking)) return;
  const Vec3 up = body_->Rotation() * kUp;
  const auto alongGround = [&](Vec3 vector) { return vector - up * glm::dot(vector, up); };
  // Includes the gravity that the next step will add, so that its pull down a slope is cancelled
  // in advance. On level ground that share is zero.
  const Vec3 drift = alongGround(body_->Velocity() - kUp * kGravity * Clock::kFixedDelta);
  if (glm::length(drift) > kHoldingSpeed) return;
  // Straight to Bullet, so as not to keep the car awake.
  body_->Synced().rigid.setLinearVelocity(ToBullet(body_->Velocity() - drift));
}

}  // namespace morvane
