#pragma once

#include <memory>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/scene/layer.h"

namespace morvane {

struct Suspension {
  /// How far a wheel can rise above, and hang below, where it is at rest.
  float travel = 0.18f;
  /// The rate of the body's bounce, in cycles per second.
  float frequency = 1.6f;
  /// 1 settles without a bounce.
  float damping = 0.55f;
  /// The share of cornering force that leans the body; low keeps a car from rolling over.
  float lean = 0.25f;
};

struct Wheel {
  /// The hub of the standing car, in its object's space.
  Vec3 hub;
  float radius = 0.35f;

  // Set by the driver.

  float steerAngle = 0;
  /// In newtons. A wheel that drives does not brake.
  float driveForce = 0;
  float brakeForce = 0;
  /// The tyre's coefficient of friction.
  float grip = 1;

  // Found by the last step.

  bool isOnGround = false;
  GroundMaterial ground = GroundMaterial::None;
  Vec3 contactPoint;
  /// The weight that the wheel carries, in newtons.
  float load = 0;
  /// From 0 with full grip towards 1 as the tyre slides.
  float slip = 0;
  /// How far the hub is above its place at rest.
  float lift = 0;
};

/// Carries the Rigidbody of its object on sprung wheels, each a ray to the ground. The car's
/// colliders must clear the ground. With every brake on, a standing car stays put on a slope.
class WheelSet : public Component {
 public:
  WheelSet(std::vector<Wheel> wheels, Suspension suspension, LayerMask groundLayers);
  ~WheelSet() override;

  std::span<Wheel> Wheels() { return wheels_; }
  LayerMask GroundLayers() const { return groundLayers_; }

  void OnStart() override;
  void OnFixedStep() override;

 private:
  struct Chassis;

  void Command();
  void ReadBack();
  void HoldStill();

  std::vector<Wheel> wheels_;
  Suspension suspension_;
  LayerMask groundLayers_;
  Handle<Rigidbody> body_;
  std::unique_ptr<Chassis> chassis_;
};

}  // namespace morvane
