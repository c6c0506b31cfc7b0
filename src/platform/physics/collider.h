#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <variant>
#include <vector>

#include "platform/math.h"
#include "platform/scene/component.h"

namespace morvane {

class Rigidbody;
struct ColliderProxy;

/// What a surface is made of, as far as feet, tyres and crashes care.
enum class GroundMaterial { None, Hard, Soft, Wood };

// The forms of colliders, in their object's space.

struct BoxForm {
  Vec3 size{1};
  Vec3 center;
  Quat rotation;
};

struct SphereForm {
  float radius = 0.5f;
  Vec3 center;
};

/// Upright; `height` runs from tip to tip.
struct CapsuleForm {
  float radius = 0.3f;
  float height = 1.8f;
  Vec3 center;
};

/// Triangles that are solid from both sides. They cannot be part of a dynamic body.
struct MeshForm {
  std::vector<Vec3> vertices;
  std::vector<std::uint32_t> indices;
};

using Form = std::variant<BoxForm, SphereForm, CapsuleForm, MeshForm>;

/// Gives its object a form that bodies bump into and rays hit, following the object's pose and
/// scale. It belongs to the nearest Rigidbody at or above its object; with none it is scenery,
/// which may still be moved (a door). One object may carry many.
///
/// A trigger stops nothing and reports what is inside it, provided that one of the two colliders
/// belongs to a Rigidbody and that their layers touch.
class Collider : public Component {
 public:
  ~Collider() override;

  const Form& GetForm() const { return form_; }
  void SetForm(Form form);

  bool IsTrigger() const { return isTrigger_; }
  void SetTrigger(bool isTrigger);

  /// Null for scenery.
  Rigidbody* Body() const;
  Bounds WorldBounds() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;
  void OnRegrouped() override;

  GroundMaterial ground = GroundMaterial::None;

 protected:
  explicit Collider(Form form);

 private:
  friend class Rigidbody;

  Form form_;
  bool isTrigger_ = false;
  std::unique_ptr<ColliderProxy> proxy_;
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = {}, Quat rotation = {})
      : Collider(BoxForm{size, center, rotation}) {}

  const BoxForm& Box() const { return std::get<BoxForm>(GetForm()); }
};

class SphereCollider : public Collider {
 public:
  explicit SphereCollider(float radius, Vec3 center = {}) : Collider(SphereForm{radius, center}) {}
};

class CapsuleCollider : public Collider {
 public:
  CapsuleCollider(float radius, float height, Vec3 center = {})
      : Collider(CapsuleForm{radius, height, center}) {}
};

class MeshCollider : public Collider {
 public:
  MeshCollider(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices)
      : Collider(MeshForm{std::move(vertices), std::move(indices)}) {}
};

struct ContactPoint {
  Vec3 point;
  /// Points away from the other collider.
  Vec3 normal;
};

/// A touch between two solid colliders, at least one of them part of a dynamic body, as one side
/// sees it. Good only during the call that receives it.
struct Collision {
  Collider& own;
  Collider& other;
  /// The object of the other collider's body, or for scenery the collider's own.
  Object& object;
  /// How the other side moved relative to this one, just before they touched.
  Vec3 relativeVelocity;
  /// Never empty, except on exit.
  std::span<const ContactPoint> contacts;
};

}  // namespace morvane
