/*
 * Tests a ray, a swept sphere or a shape against one collider, using the pose and geometry in its
 * proxy. Rays at boxes are solved by slab crossing, and other casts go to Bullet, whose hit
 * fraction is turned back into a distance. Overlap tests first try cheap answers for spheres and
 * boxes, where an empty result means undecided. What remains goes to a distance solver, triangle
 * by triangle if one side is a mesh.
 */
#include "platform/physics/shape_tests.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace morvane {
namespace {

// Bullet's general ray test is off by centimetres on a box the size of a street.
std::optional<RayHit> CastRayAtBox(const Ray& ray, float reach, const ColliderProxy& target) {
  // The cast is unchecked: `CastRay` comes here only after it has seen the box type.
  const auto& box = static_cast<const btBoxShape&>(*target.shape->geometry);
  const Vec3 half = FromBullet(box.getHalfExtentsWithMargin());
  // Vector times matrix applies the inverse rotation. Lengths survive it, so distances found in
  // the box's space hold in the world.
  const Ray local{FromBullet(target.pose.invXform(ToBullet(ray.origin))),
                  FromBullet(ToBullet(ray.direction) * target.pose.getBasis())};
  const auto [enter, leave, axis] = CrossSlabs(local, -half, half);
  // A negative `enter` means that the ray starts inside the box or has it behind; `enter` beyond
  // `leave` means that it misses.
  if (enter < 0 || enter > leave || enter > reach) return {};
  // The ray enters through the face that looks towards it. Moving along -x it meets the +x face,
  // so the normal is then the axis itself, and otherwise its opposite.
  const Vec3 outward = FromBullet(target.pose.getBasis().getColumn(axis));
  return RayHit{.collider = &target.collider,
                .point = ray.At(enter),
                .normal = local.direction[axis] < 0 ? outward : -outward,
                .distance = enter};
}

/// Bullet's casts want an object to name in their result.
btCollisionObject StandIn(const ColliderProxy& target) {
  btCollisionObject object;
  object.setWorldTransform(target.pose);
  return object;
}

bool ConvexOverlap(const btConvexShape& first, const btTransform& firstPose,
                   const btConvexShape& second, const btTransform& secondPose) {
  // The distance is that between the shapes' cores, which their margins surround.
  btGjkEpaSolver2::sResults result;
  const btVector3 guess = firstPose.getOrigin() - secondPose.getOrigin();
  // The solver returns false both when the cores overlap and when it finds no answer. The status
  // tells these apart, and a failure counts as no overlap.
  if (!btGjkEpaSolver2::Distance(&first, firstPose, &second, secondPose, guess, result)) {
    return result.status == btGjkEpaSolver2::sResults::Penetrating;
  }
  // With margins of 0.04 each, shapes touch once their cores are no more than 0.08 apart.
  return result.distance <= first.getMargin() + second.getMargin();
}

bool OverlapsMesh(const btConvexShape& convex, const btTransform& convexPose,
                  const btConcaveShape& mesh, const btTransform& meshPose) {
  // Bullet calls this for triangles near the convex shape. They come in the mesh's own space, so
  // the convex shape is brought there once and the triangles keep the identity pose.
  struct Search : btTriangleCallback {
    Search(const btConvexShape& shape, const btTransform& shapePose)
        : convex(shape), pose(shapePose) {}

    void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
      btTriangleShape triangle(corners[0], corners[1], corners[2]);
      // Without a margin the triangle is a bare surface. A shape that floats wholly inside a
      // closed mesh therefore touches none of it.
      triangle.setMargin(0);
      // The callback cannot end the walk, so once something is found the remaining triangles skip
      // the costly test.
      found = found || ConvexOverlap(convex, pose, triangle, btTransform::getIdentity());
    }

    const btConvexShape& convex;
    // A copy, because the constructor is given a temporary that is gone by the time the triangles
    // arrive.
    btTransform pose;
    bool found = false;
  };
  Search search(convex, meshPose.inverseTimes(convexPose));
  btVector3 min;
  btVector3 max;
  convex.getAabb(search.pose, min, max);
  mesh.processAllTriangles(&search, min, max);
  return search.found;
}

const btConvexShape& AsConvex(const btCollisionShape& shape) {
  return static_cast<const btConvexShape&>(shape);
}

// Also unchecked: whatever is not convex is taken for a mesh. This holds for the geometry that
// `Shape` builds, where boxes, spheres and capsules are convex. A new kind of form has to fit one
// of the two.
const btConcaveShape& AsMesh(const btCollisionShape& shape) {
  return static_cast<const btConcaveShape&>(shape);
}

// Zones and sensors are mostly spheres and boxes, and the shapes in them are tested every step:
// these cases are settled without the general search.

/// The point of the shape nearest to `point`, for the shapes that have a simple one.
std::optional<btVector3> NearestPointOf(const btCollisionShape& shape, const btTransform& pose,
                                        const btVector3& point) {
  const btVector3 local = pose.invXform(point);
  switch (shape.getShapeType()) {
    case SPHERE_SHAPE_PROXYTYPE: {
      const btScalar radius = static_cast<const btSphereShape&>(shape).getRadius();
      const btScalar distance = local.length();
      // A point inside is its own nearest point, which also keeps a zero distance out of the
      // division. At radius 1, a point 4 away is scaled by 0.25 onto the surface.
      return pose(distance <= radius ? local : local * (radius / distance));
    }
    case BOX_SHAPE_PROXYTYPE: {
      const btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
      // Clamping each axis gives the nearest point: with half extents of 1, (3, 0.5, -2) becomes
      // (1, 0.5, -1). A point inside stays put.
      btVector3 clamped = local;
      clamped.setMax(-half);
      clamped.setMin(half);
      return pose(clamped);
    }
    default:
      return std::nullopt;
  }
}

std::optional<bool> SphereOverlap(const btSphereShape& sphere, const btTransform& spherePose,
                                  const btCollisionShape& other, const btTransform& otherPose) {
  const btVector3 center = spherePose.getOrigin();
  const auto nearest = NearestPointOf(other, otherPose, center);
  if (!nearest) return std::nullopt;
  // The sphere overlaps if the other shape's nearest point lies within its radius, touching
  // included. Squares are compared to save the root.
  return nearest->distance2(center) <= sphere.getRadius() * sphere.getRadius();
}

/// Whether the shape overlaps the box, when its bounds alone tell: most that touch a zone stand
/// well inside it.
std::optional<bool> BoxOverlap(const btCollisionShape& shape, const btTransform& pose,
                               const btBoxShape& box, const btTransform& boxPose) {
  btVector3 min;
  btVector3 max;
  // Taken in the box's space, where its faces line up with the axes and plain comparisons will do.
  shape.getAabb(boxPose.inverseTimes(pose), min, max);
  const btVector3 half = box.getHalfExtentsWithMargin();
  // The bounds enclose the shape, so a gap on a single axis proves that the two are apart.
  for (int axis = 0; axis < 3; ++axis) {
    if (max[axis] < -half[axis] || min[axis] > half[axis]) return false;
  }
  // Bounds wholly within the box prove an overlap. Those that stick out prove nothing, as the
  // shape may not fill them. Against a half extent of 1, a stretch from 0.2 to 0.8 passes, 1.5 to
  // 2 has been ruled out above, and 0.5 to 1.5 leaves the matter open.
  for (int axis = 0; axis < 3; ++axis) {
    if (min[axis] < -half[axis] || max[axis] > half[axis]) return std::nullopt;
  }
  return true;
}

std::optional<bool> QuickOverlap(const btCollisionShape& shape, const btTransform& pose,
                                 const btCollisionShape& other, const btTransform& otherPose) {
  if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
    return SphereOverlap(static_cast<const btSphereShape&>(shape), pose, other, otherPose);
  }
  // Overlap is symmetric, so the sphere may be on either side and the arguments are simply
  // swapped.
  if (other.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
    return SphereOverlap(static_cast<const btSphereShape&>(other), otherPose, shape, pose);
  }
  if (other.getShapeType() == BOX_SHAPE_PROXYTYPE) {
    return BoxOverlap(shape, pose, static_cast<const btBoxShape&>(other), otherPose);
  }
  return std::nullopt;
}

}  // namespace

// Narrows an endless stretch axis by axis: the ray is in the box from the last face entered to the
// first one left. From (-5, -2, 0) along (1, 0.5, 0), a box from -1 to 1 gives 4 to 6 on x and 2
// to 6 on y, so the ray enters at 4 through an x face and leaves at 6.
SlabCrossing CrossSlabs(const Ray& ray, Vec3 min, Vec3 max) {
  SlabCrossing crossing;
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to these faces would divide by zero. Outside them it can never enter, which
    // an `enter` above `leave` reports; between them the axis sets no limit.
    if (ray.direction[axis] == 0) {
      if (ray.origin[axis] < min[axis] || ray.origin[axis] > max[axis]) return {kInfinity, 0};
      continue;
    }
    const float toMin = (min[axis] - ray.origin[axis]) / ray.direction[axis];
    const float toMax = (max[axis] - ray.origin[axis]) / ray.direction[axis];
    // Against the axis the ray meets the max face first, so the two are put in order.
    const auto [enter, leave] = std::minmax(toMin, toMax);
    if (enter > crossing.enter) {
      crossing.enter = enter;
      crossing.enterAxis = axis;
    }
    crossing.leave = std::min(crossing.leave, leave);
  }
  return crossing;
}

std::optional<RayHit> CastRay(const Ray& ray, float reach, const ColliderProxy& target) {
  const btCollisionShape& geometry = *target.shape->geometry;
  if (geometry.getShapeType() == BOX_SHAPE_PROXYTYPE) return CastRayAtBox(ray, reach, target);

  const btTransform from = ToBullet(ray.origin, {});
  // Bullet casts between two points, so `reach` must be finite. The fraction it returns is of this
  // stretch: 0.25 of a reach of 20 is a distance of 5.
  const btTransform to = ToBullet(ray.At(reach), {});
  btCollisionObject standIn = StandIn(target);
  btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
  btCollisionWorld::rayTestSingle(from, to, &standIn, &geometry, target.pose, result);
  if (!result.hasHit()) return {};
  return RayHit{.collider = &target.collider,
                .point = FromBullet(result.m_hitPointWorld),
                .normal = Direction(FromBullet(result.m_hitNormalWorld)),
                .distance = reach * result.m_closestHitFraction};
}

std::optional<RayHit> CastSphere(const Ray& ray, float radius, float reach,
                                 const ColliderProxy& target) {
  const btSphereShape sphere(radius);
  const btTransform from = ToBullet(ray.origin, {});
  const btTransform to = ToBullet(ray.At(reach), {});
  btCollisionObject standIn = StandIn(target);
  btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
  btCollisionWorld::objectQuerySingle(&sphere, from, to, &standIn, target.shape->geometry.get(),
                                      target.pose, result, /*allowedPenetration=*/0);
  if (!result.hasHit()) return {};
  const float distance = reach * result.m_closestHitFraction;
  const Vec3 normal = Direction(FromBullet(result.m_hitNormalWorld));
  // The fraction tells where the sphere's centre stops, and the contact lies one radius from
  // there, against the normal.
  return RayHit{.collider = &target.collider,
                .point = ray.At(distance) - normal * radius,
                .normal = normal,
                .distance = distance};
}

bool Overlaps(const btCollisionShape& shape, const btTransform& pose, const ColliderProxy& target) {
  const btCollisionShape& other = *target.shape->geometry;
  // The outer optional says whether the matter is settled, the inner value how: a quick "no" must
  // return here too.
  if (const auto quick = QuickOverlap(shape, pose, other, target.pose)) return *quick;
  if (shape.isConvex() && other.isConvex()) {
    return ConvexOverlap(AsConvex(shape), pose, AsConvex(other), target.pose);
  }
  if (shape.isConvex()) return OverlapsMesh(AsConvex(shape), pose, AsMesh(other), target.pose);
  // The target is convex and the shape a mesh, so they trade places. For two meshes the first
  // operand is false and the casts are never reached.
  return other.isConvex() && OverlapsMesh(AsConvex(other), target.pose, AsMesh(shape), pose);
}

}  // namespace morvane
