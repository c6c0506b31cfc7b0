#pragma once

#include <memory>

#include "platform/math.h"
#include "platform/scene/component.h"

namespace morvane {

struct BodyProxy;

enum class Motion {
  /// Moved by gravity, forces and collisions.
  Dynamic,
  /// Moved only through its object's pose; it pushes dynamic bodies and sets off triggers.
  Kinematic,
};

/// Makes one body of the colliders at and below its object. A dynamic body collides as its own
/// object's layer, never with things that sit below it in the tree, and moves its object smoothly
/// between physics steps. Setting the object's pose puts the body there.
class Rigidbody : public Component {
 public:
  explicit Rigidbody(Motion motion = Motion::Dynamic, float mass = 1);
  ~Rigidbody() override;

  bool IsKinematic() const;
  /// A body that becomes kinematic loses its velocity.
  void SetKinematic(bool isKinematic);

  float Mass() const;
  void SetMass(float kilograms);
  /// In the object's space. Until it is set, the middle of the colliders.
  void SetCenterOfMass(Vec3 local);
  /// Speed decays at this rate per second.
  void SetDrag(float drag);
  void SetAngularDrag(float drag);
  void SetFriction(float friction);
  void SetUsesGravity(bool usesGravity);
  /// Physics then leaves the object's rotation alone.
  void SetRotationFrozen(bool isFrozen);

  /// The pose after the last physics step; the object's lags up to a step behind.
  Vec3 Position() const;
  Quat Rotation() const;

  Vec3 Velocity() const;
  void SetVelocity(Vec3 velocity);
  /// In radians per second.
  Vec3 AngularVelocity() const;
  void SetAngularVelocity(Vec3 velocity);
  /// Clears both velocities.
  void Stop();

  void AddImpulse(Vec3 impulse);
  void AddImpulseAt(Vec3 impulse, Vec3 point);
  /// An impulse away from `center` that fades to nothing at `radius`. It is aimed as if it came
  /// from `lift` metres lower, which throws things upward.
  void AddExplosionImpulse(float impulse, Vec3 center, float radius, float lift = 0);

  /// A body at rest falls asleep, and costs nothing until something disturbs it.
  bool IsAsleep() const;
  void Wake();

  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;

 private:
  friend class Simulation;
  friend class WheelSet;

  /// The proxy, brought up to date with the scene.
  BodyProxy& Synced() const;
  void RegroupColliders();
  void RequestRebuild();

  std::unique_ptr<BodyProxy> proxy_;
};

}  // namespace morvane
