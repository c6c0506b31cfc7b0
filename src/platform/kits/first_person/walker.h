#pragma once

#include <optional>
#include <vector>

#include "platform/physics/physics.h"
#include "platform/scene/event.h"

namespace morvane {

struct WalkerSettings {
  float walkSpeed = 3.6f;
  float runSpeed = 6.5f;
  float acceleration = 32;
  /// The highest kerb or stair, and the steepest slope in degrees, that he walks up.
  float stepHeight = 0.4f;
  float steepestSlope = 48;
  LayerMask groundLayers = LayerMask::All();
};

/// Moves a person on foot, relative to the way that his object faces. He is a body like any other,
/// so walls stop him and cars push him; but his capsule begins at the knee and is held above the
/// ground by probes, so kerbs and stairs only lift him smoothly. While disabled he stands frozen.
class Walker : public Component {
 public:
  static constexpr float kRadius = 0.28f;
  static constexpr float kHeight = 1.8f;
  /// How far the object is above his feet.
  static constexpr float kOriginHeight = 1;

  explicit Walker(WalkerSettings initial = {}) : settings(initial) {}

  WalkerSettings settings;

  /// The wish of the player, kept until it is changed: x to the right, y ahead, at most 1 long.
  Vec2 move;
  bool isRunning = false;

  /// Raised at each footfall.
  Event<GroundMaterial> stepped;

  /// Over the ground, in metres a second.
  float Speed() const { return speed_; }
  bool IsOnGround() const { return isOnGround_; }
  /// Counts his paces: it passes a whole number at each footfall.
  float Paces() const { return paces_; }
  Vec3 Feet() const;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFixedStep() override;
  void OnFrame() override;
  void OnCollisionEnter(const Collision& collision) override { OnCollisionStay(collision); }
  void OnCollisionStay(const Collision& collision) override;

 private:
  /// The highest place to stand on under a body at `position`.
  std::optional<RayHit> FindFooting(Vec3 position, float reach) const;
  Vec3 WishedVelocity() const;
  Vec3 SlideAlongWalls(Vec3 velocity) const;
  void AvoidSteepGround(Vec3 position, Vec3 heading);
  float VerticalSpeed(Vec3 position, Vec3 velocity);

  Handle<Rigidbody> body_;
  /// The level normals of what he has touched since the last step.
  std::vector<Vec3> walls_;
  bool isOnGround_ = false;
  GroundMaterial ground_ = GroundMaterial::None;
  float speed_ = 0;
  float paces_ = 0;
};

}  // namespace morvane
