/*
 * Turns a collider's form into Bullet geometry at a given scale, and gives a new body its fixed
 * Bullet settings. The constructor of `Shape` stores the scale and then picks the `Build` for the
 * form's kind, which reads that scale and fills in geometry and offset. Sizes are kept from
 * falling to zero.
 */
#include "platform/physics/proxies.h"

#include <algorithm>

namespace morvane {
namespace {

constexpr float kLeastSize = 0.002f;

// The scale acts along the object's axes, so each axis of a turned box is stretched by what it
// meets there. With scale (2, 1, 1) and a quarter turn about up, the box's forward axis doubles
// and its right axis stays.
void Build(Shape& shape, const BoxForm& box) {
  const auto stretch = [&](Vec3 axis) { return glm::length(box.rotation * axis * shape.scale); };
  const Vec3 scale(stretch(kRight), stretch(kUp), stretch(kForward));
  const Vec3 size = glm::max(glm::abs(box.size) * scale, kLeastSize);
  shape.geometry = std::make_unique<btBoxShape>(ToBullet(size / 2.0f));
  shape.offset = ToBullet(box.center * shape.scale, box.rotation);
}

void Build(Shape& shape, const SphereForm& sphere) {
  const Vec3 scale = glm::abs(shape.scale);
  // A sphere cannot be squashed, so the largest scale wins: radius 0.5 at scale (1, 3, 2) becomes
  // 1.5.
  const float radius = sphere.radius * std::max({scale.x, scale.y, scale.z});
  shape.geometry = std::make_unique<btSphereShape>(std::max(radius, kLeastSize));
  shape.offset.setOrigin(ToBullet(sphere.center * shape.scale));
}

void Build(Shape& shape, const CapsuleForm& capsule) {
  const Vec3 scale = glm::abs(shape.scale);
  const float radius = std::max(capsule.radius * std::max(scale.x, scale.z), kLeastSize);
  // Bullet's height leaves out the round ends. Height 2 with radius 0.5 gives a shaft of 1; a
  // height below the diameter gives 0, a plain ball.
  const float shaft = std::max(capsule.height * scale.y - 2 * radius, 0.0f);
  shape.geometry = std::make_unique<btCapsuleShape>(radius, shaft);
  shape.offset.setOrigin(ToBullet(capsule.center * shape.scale));
}

void Build(Shape& shape, const MeshForm& mesh) {
  if (mesh.indices.empty()) {
    Build(shape, SphereForm{.radius = 0});
    return;
  }
  const auto corner = [&](std::size_t index) {
    return ToBullet(mesh.vertices.at(mesh.indices.at(index)) * shape.scale);
  };
  shape.triangles = std::make_unique<btTriangleMesh>(/*use32bitIndices=*/true,
                                                     /*use4componentVertices=*/false);
  for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
    shape.triangles->addTriangle(corner(first), corner(first + 1), corner(first + 2));
  }
  // The geometry only points to the triangles, so `Shape` keeps both and declares the triangles
  // first, to be destroyed last.
  shape.geometry = std::make_unique<btBvhTriangleMeshShape>(shape.triangles.get(),
                                                            /*useQuantizedAabbCompression=*/true);
}

}  // namespace

Shape::Shape(const Form& form, Vec3 worldScale) : scale(worldScale) {
  std::visit([&](const auto& kind) { Build(*this, kind); }, form);
}

BodyProxy::BodyProxy(Rigidbody& owner, Motion motion, float kilograms)
    : component(owner),
      isKinematic(motion == Motion::Kinematic),
      mass(kilograms),
      rigid(kilograms, nullptr, nullptr) {
  constexpr float kSleepSpeed = 0.12f;
  constexpr float kSleepSpin = 0.3f;
  constexpr float kAngularDamping = 0.1f;
  rigid.setUserPointer(this);
  rigid.setSleepingThresholds(kSleepSpeed, kSleepSpin);
  rigid.setDamping(0, kAngularDamping);
  // Keeps the world from overwriting the body's own gravity when it is added, so that gravity can
  // differ per body.
  rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
}

}  // namespace morvane
