#pragma once

#include <functional>

#include "platform/physics/wheel_set.h"
#include "platform/scene/event.h"

namespace morvane {

inline constexpr float kKmhPerMetreASecond = 3.6f;

struct VehicleSettings {
  /// In metres a second.
  float topSpeed = 44;
  float topReverseSpeed = 9;
  /// From a standstill, and under full braking, in metres a second squared.
  float acceleration = 6.5f;
  float braking = 13;
  int gearCount = 5;
  /// In degrees.
  float fullLock = 36;
  /// The tyres' coefficient of friction on hard ground.
  float grip = 1.5f;
};

/// How much the car helps its driver, each from 0 to 1.
struct DrivingAssists {
  /// Holds back power, and braking, that the tyres cannot pass on.
  float tractionControl = 0.8f;
  float brakeAssist = 0.8f;
  /// Holds back steering that is too sharp for the speed.
  float steeringLimit = 1;
  /// The front tyres' share of the grip.
  float tyreFrictionBalance = 0.5f;
};

struct DriverInput {
  /// From -1, left, to 1.
  float steer = 0;
  /// From 0 to 1. At a standstill the brake reverses, and in reverse the throttle brakes.
  float throttle = 0;
  float brake = 0;
};

/// A blow to the body of a car.
struct Impact {
  const Collision& collision;
  /// False for a further blow while the two still touch.
  bool isEntry = true;
  /// The middle of the points that were struck, and the velocity at which they were driven in.
  Vec3 point;
  Vec3 velocity;
  /// One for each such point on hard ground, less one for each on soft.
  int hardness = 0;
  /// Driven in as hard as a driver would call a crash, into something other than the ground that
  /// the wheels run on. Anything less is a knock: a kerb mounted, a wall grazed, a post nudged.
  bool isCrash = false;
};

/// Drives the WheelSet of its object: engine, automatic gears, brakes and steering. The wheels in
/// front of the others' middle steer, and all of them drive. While it is disabled the car is
/// parked.
class VehicleController : public Component {
 public:
  explicit VehicleController(VehicleSettings initial = {}) : settings(initial) {}

  VehicleSettings settings;
  DrivingAssists assists;
  DriverInput input;

  /// If set, collisions for which it is false are no impacts.
  std::function<bool(const Collision&)> contactFilter;
  Event<const Impact&> impacted;

  /// Along the car, in metres a second; negative when it rolls backward.
  float Speed() const;
  /// From 1 up, or -1 in reverse.
  int Gear() const { return gear_; }
  /// From 0 at idle to 1 at the limit.
  float Revs() const;
  /// How hard the engine works, from 0 to 1.
  float Load() const { return load_; }

  void OnCreate() override;
  void OnDisable() override;
  void OnFixedStep() override;
  void OnCollisionEnter(const Collision& collision) override { Feel(collision, true); }
  void OnCollisionStay(const Collision& collision) override { Feel(collision, false); }

 private:
  void Park();
  void ChooseGear(float speed);
  float TopOfGear(int gear) const;
  void Steer(float speed);
  float EngineAcceleration(float speed) const;
  float GripOf(const Wheel& wheel) const;
  bool IsFront(const Wheel& wheel) const { return wheel.hub.z > middle_; }
  void Feel(const Collision& collision, bool isEntry);

  Handle<Rigidbody> body_;
  Handle<WheelSet> wheels_;
  float wheelbase_ = 0;
  float middle_ = 0;
  int gear_ = 1;
  float shiftSecondsLeft_ = 0;
  float load_ = 0;
  float steer_ = 0;
};

}  // namespace morvane
