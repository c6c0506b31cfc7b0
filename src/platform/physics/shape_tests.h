#pragma once

// Private to this folder: exact tests against one collider.

#include <optional>

#include "platform/physics/physics.h"
#include "platform/physics/proxies.h"

namespace morvane {

std::optional<RayHit> CastRay(const Ray& ray, float reach, const ColliderProxy& target);
std::optional<RayHit> CastSphere(const Ray& ray, float radius, float reach,
                                 const ColliderProxy& target);
/// Two meshes never overlap.
bool Overlaps(const btCollisionShape& shape, const btTransform& pose, const ColliderProxy& target);

/// The stretch of a ray that lies between the faces of an axis-aligned box.
struct SlabCrossing {
  float enter = -kInfinity;
  float leave = kInfinity;
  int enterAxis = 0;
};
SlabCrossing CrossSlabs(const Ray& ray, Vec3 min, Vec3 max);

}  // namespace morvane
