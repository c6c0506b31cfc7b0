#pragma once

// Private to this folder: what stands for a collider and a body inside Bullet.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"

namespace morvane {

inline btVector3 ToBullet(Vec3 vector) {
  return {vector.x, vector.y, vector.z};
}
inline btQuaternion ToBullet(Quat rotation) {
  return {rotation.x, rotation.y, rotation.z, rotation.w};
}
inline btTransform ToBullet(Vec3 position, Quat rotation) {
  return btTransform(ToBullet(rotation), ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& vector) {
  return {vector.x(), vector.y(), vector.z()};
}
inline Quat FromBullet(const btQuaternion& rotation) {
  return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

/// A form at one scale.
struct Shape {
  Shape(const Form& form, Vec3 scale);

  Vec3 scale;
  /// Where the shape lies relative to its object's position and rotation.
  btTransform offset = btTransform::getIdentity();
  std::unique_ptr<btTriangleMesh> triangles;
  std::unique_ptr<btCollisionShape> geometry;
};

struct ColliderProxy {
  explicit ColliderProxy(Collider& owner) : collider(owner) {}

  Collider& collider;
  std::optional<Shape> shape;
  /// Given anew whenever the collider is enabled, and 0 while it is not.
  std::uint32_t serial = 0;

  // As of the last sync.

  Layer layer{};
  bool isTrigger = false;
  BodyProxy* body = nullptr;
  btTransform pose = btTransform::getIdentity();
  btDbvtNode* leaf = nullptr;

  /// A solid collider is either a part of its dynamic body, lying at this pose relative to the
  /// body's object, or an obstacle of its own.
  std::optional<btTransform> poseInBody;
  std::unique_ptr<btRigidBody> obstacle;
  double movedAt = 0;

  bool isNoted = false;
  bool needsRegrouping = false;
  /// Its overlaps with triggers have to be looked at again.
  bool hasMoved = false;
};

struct BodyProxy {
  BodyProxy(Rigidbody& owner, Motion motion, float kilograms);

  bool IsSimulated() const { return rigid.isInWorld(); }
  /// The object's pose that goes with a pose of the centre of mass.
  Vec3 PositionAt(const btTransform& pose) const { return FromBullet(pose * ToBullet(-center)); }

  Rigidbody& component;
  bool isKinematic;
  float mass;
  std::optional<Vec3> chosenCenter;
  bool usesGravity = true;
  bool isRotationFrozen = false;

  std::vector<ColliderProxy*> parts;
  /// The parts in order, relative to the centre of mass.
  std::unique_ptr<btCompoundShape> compound;
  btRigidBody rigid;
  Vec3 center;
  /// Half the body's least extent.
  float thickness = 0;
  bool isNoted = false;
  /// `rigid` has been given the object's pose.
  bool isPlaced = false;

  // Before the last step.

  btTransform previousPose = btTransform::getIdentity();
  btVector3 previousVelocity{0, 0, 0};
  bool wasAwake = false;
  float unseenSeconds = 0;
  /// Put to sleep for being out of sight.
  bool isRestingUnseen = false;

  // The object's pose as physics last saw it, by which a move made by the game is told apart.

  Vec3 seenPosition;
  Quat seenRotation;
};

}  // namespace morvane
