/*
 * Runs the Bullet world: bodies are dynamic compounds built from their colliders, and colliders
 * without a body become obstacles that sleep unless moved. Bodies are added through the world, but
 * obstacles go straight into the broadphase, so this code itself keeps their boxes, velocities and
 * sleep up to date. Step first settles idle obstacles and the scenery tree, then advances the
 * world once. ListCollisions afterwards hands the resulting contact points to the ContactBook. The
 * user pointer leads from a Bullet object back to its BodyProxy or ColliderProxy, depending on
 * whether the object is dynamic.
 */
#include "platform/physics/dynamics.h"

#include "platform/physics/physics.h"
#include "platform/scene/clock.h"

namespace morvane {
namespace {

constexpr int kBodyGroup = btBroadphaseProxy::DefaultFilter;
// Obstacles are paired with bodies only, so scenery that touches scenery never costs a test.
constexpr int kObstacleGroup = btBroadphaseProxy::StaticFilter;
/// Points this near count as touching.
constexpr float kTouchGap = 0.01f;
/// An obstacle that seems faster than this was put somewhere else, and pushes nothing.
constexpr float kFastestObstacle = 55;
/// Bullet multiplies the two sides' friction, so this leaves it to the body.
constexpr float kObstacleFriction = 1;

BodyProxy* BodyOf(const btCollisionObject& object) {
  // This test decides which type the user pointer has: a ColliderProxy for static and kinematic
  // objects, a BodyProxy for the rest. Casting without it would misread an obstacle.
  if (object.isStaticOrKinematicObject()) return nullptr;
  return static_cast<BodyProxy*>(object.getUserPointer());
}

ColliderProxy& ColliderOf(const btCollisionObject& object, int part) {
  const BodyProxy* body = BodyOf(object);
  // Bullet reports a compound's child by index, and BuildCompound adds children in the order of
  // `parts`, so the index fits both. For an obstacle the index is not used.
  return body ? *body->parts.at(part) : *static_cast<ColliderProxy*>(object.getUserPointer());
}

const Object& ObjectOf(const btCollisionObject& object) {
  const BodyProxy* body = BodyOf(object);
  return body ? body->component.Owner() : ColliderOf(object, 0).collider.Owner();
}

Vec3 VelocityBeforeStep(const btCollisionObject& object) {
  // By the time contacts are listed, the solver has already changed a body's velocity, so the
  // saved one is used. An obstacle's velocity is the one MoveObstacle set.
  const BodyProxy* body = BodyOf(object);
  return FromBullet(body ? body->previousVelocity
                         : btRigidBody::upcast(&object)->getLinearVelocity());
}

Bounds BoundsOfParts(const BodyProxy& body) {
  Bounds bounds;
  for (const ColliderProxy* part : body.parts) {
    btVector3 min;
    btVector3 max;
    part->shape->geometry->getAabb(*part->poseInBody, min, max);
    bounds.Add({FromBullet(min), FromBullet(max)});
  }
  // A body without parts gets a box of no size at its origin, so the centre and size worked out
  // from it stay finite.
  return bounds.IsEmpty() ? Bounds{Vec3(0), Vec3(0)} : bounds;
}

btVector3 InertiaOfBox(float mass, Vec3 size) {
  // Anything smaller spins wildly when it lands.
  constexpr float kLeastExtent = 0.15f;
  btVector3 inertia;
  // Halved because Bullet's box takes half extents. A plank of 1 by 0.05 by 2 counts as 1 by 0.15
  // by 2.
  btBoxShape(ToBullet(glm::max(size, kLeastExtent) / 2.0f)).calculateLocalInertia(mass, inertia);
  return inertia;
}

void BuildCompound(BodyProxy& body) {
  const Bounds bounds = BoundsOfParts(body);
  const Vec3 size = bounds.Size();
  // Bullet turns a body about the origin of its shape, so the parts are shifted to put the centre
  // of mass there. With a centre at height 1, a part at 1.5 is added at 0.5.
  body.center = body.chosenCenter.value_or(bounds.Center());
  body.thickness = std::min({size.x, size.y, size.z}) / 2;
  body.compound = std::make_unique<btCompoundShape>(/*enableDynamicAabbTree=*/false);
  for (const ColliderProxy* part : body.parts) {
    body.compound->addChildShape(ToBullet(-body.center, {}) * *part->poseInBody,
                                 part->shape->geometry.get());
  }
  body.rigid.setCollisionShape(body.compound.get());
  body.rigid.setMassProps(body.mass, InertiaOfBox(body.mass, size));
  body.rigid.setGravity(ToBullet(kUp * (body.usesGravity ? -kGravity : 0)));
  body.rigid.setAngularFactor(body.isRotationFrozen ? 0 : 1);
}

}  // namespace

bool Dynamics::Dispatcher::MayCollide(const btCollisionObject& first,
                                      const btCollisionObject& second) const {
  const Object& one = ObjectOf(first);
  const Object& other = ObjectOf(second);
  if (!matrix_[static_cast<int>(one.GetLayer())].Contains(other.GetLayer())) return false;
  // A body does not collide with anything at or below its own object in the hierarchy, such as a
  // solid crate parented to a moving cart. It is checked both ways because either side may be the
  // body.
  const bool isCargo =
      (BodyOf(first) && other.IsWithin(one)) || (BodyOf(second) && one.IsWithin(other));
  return !isCargo;
}

bool Dynamics::Dispatcher::needsCollision(const btCollisionObject* first,
                                          const btCollisionObject* second) {
  // The cheap activity check comes first. Obstacles at rest are asleep, so a sleeping body lying
  // on scenery needs no contact test.
  return (first->isActive() || second->isActive()) && MayCollide(*first, *second);
}

Dynamics::Dynamics(const LayerMatrix& matrix)
    : dispatcher_(configuration_, matrix),
      world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
  // Bullet then refreshes only the boxes of active objects in its world, so code that places an
  // object directly has to call updateSingleAabb.
  world_.setForceUpdateAllAabbs(false);
  // The broadphase's trees depend on addresses. Sorting the pairs, and dropping all stale ones at
  // each step, keeps that from showing in the result.
  world_.getDispatchInfo().m_deterministicOverlappingPairs = true;
  constexpr int kAllPercent = 100;
  broadphase_.m_cupdates = kAllPercent;
  // Keeps the broadphase's own gradual upkeep of the fixed tree to a minimum, as BalanceScenery
  // rebuilds that tree in one go.
  broadphase_.m_fupdates = 0;
  // A box that reaches ahead of a walker or a car need not be looked up again at every step.
  broadphase_.setVelocityPrediction(2);
}

void Dynamics::AddBody(BodyProxy& body) {
  // The compound has to exist before the body joins the world, which reads its shape for the
  // bounding box.
  BuildCompound(body);
  world_.addRigidBody(&body.rigid, kBodyGroup, kBodyGroup | kObstacleGroup);
}

void Dynamics::RemoveBody(BodyProxy& body) {
  if (!body.IsSimulated()) return;
  // Has to come before the removal, which discards the contacts that tell who the neighbours are.
  // Without it, a sleeping body that rested on this one would hang in the air.
  WakeNeighbours(body.rigid);
  world_.removeRigidBody(&body.rigid);
}

void Dynamics::Teleport(BodyProxy& body, const btTransform& pose) {
  // The pose is that of the centre of mass, not of the object's origin.
  body.rigid.setCenterOfMassTransform(pose);
  body.rigid.activate();
  world_.updateSingleAabb(&body.rigid);
}

void Dynamics::AddObstacle(ColliderProxy& proxy) {
  btCollisionShape& geometry = *proxy.shape->geometry;
  // A mass of 0 makes the body static, which BodyOf relies on.
  proxy.obstacle = std::make_unique<btRigidBody>(0, nullptr, &geometry);
  btRigidBody& obstacle = *proxy.obstacle;
  obstacle.setUserPointer(&proxy);
  obstacle.setWorldTransform(proxy.pose);
  obstacle.setFriction(kObstacleFriction);
  obstacle.forceActivationState(ISLAND_SLEEPING);
  proxy.movedAt = Clock::Get().Time();

  btVector3 min;
  btVector3 max;
  geometry.getAabb(proxy.pose, min, max);
  // The obstacle is never added to the world's list of objects, so a step does not walk over all
  // the scenery. It still meets bodies through broadphase pairs, and RemoveObstacle has to destroy
  // this handle itself.
  obstacle.setBroadphaseHandle(broadphase_.createProxy(min, max, geometry.getShapeType(), &obstacle,
                                                       kObstacleGroup, kBodyGroup, &dispatcher_));
}

void Dynamics::MoveObstacle(ColliderProxy& proxy) {
  btRigidBody& obstacle = *proxy.obstacle;
  const double now = Clock::Get().Time();
  // The velocity is the distance since the last move over the time since then: 0.2 in 0.02 s gives
  // 10, while 2 in 0.02 s gives 100 and so counts as 0. A second move at the same time would
  // divide by zero, so it changes only the pose.
  if (now > proxy.movedAt) {
    const btVector3 way = proxy.pose.getOrigin() - obstacle.getWorldTransform().getOrigin();
    const btVector3 velocity = way / static_cast<float>(now - proxy.movedAt);
    obstacle.setLinearVelocity(velocity.length() < kFastestObstacle ? velocity
                                                                    : btVector3(0, 0, 0));
    proxy.movedAt = now;
  }
  // Checked before the obstacle is made active below, so that one already moving is not listed
  // twice.
  if (!obstacle.isActive()) movingObstacles_.push_back(&proxy);
  // The solver heeds the velocity of a kinematic object but not of a static one, and this is what
  // lets a moving door push bodies.
  obstacle.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
  obstacle.forceActivationState(ACTIVE_TAG);
  obstacle.setWorldTransform(proxy.pose);
  world_.updateSingleAabb(&obstacle);
}

void Dynamics::RemoveObstacle(ColliderProxy& proxy) {
  if (!proxy.obstacle) return;
  // The neighbours are found by the obstacle's contacts, and the list holds a pointer to its
  // proxy, so both are dealt with before the handle and the obstacle are destroyed.
  WakeNeighbours(*proxy.obstacle);
  std::erase(movingObstacles_, &proxy);
  broadphase_.destroyProxy(proxy.obstacle->getBroadphaseHandle(), &dispatcher_);
  proxy.obstacle.reset();
}

void Dynamics::WakeNeighbours(const btCollisionObject& object) {
  for (int index = 0; index < dispatcher_.getNumManifolds(); ++index) {
    const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(index);
    // Bullet's activate() passes over static and kinematic objects, so only bodies wake and
    // obstacles at rest stay asleep.
    if (manifold.getBody0() == &object) manifold.getBody1()->activate();
    if (manifold.getBody1() == &object) manifold.getBody0()->activate();
  }
}

void Dynamics::Refilter() {
  for (int index = 0; index < dispatcher_.getNumManifolds(); ++index) {
    btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(index);
    if (dispatcher_.MayCollide(*manifold.getBody0(), *manifold.getBody1())) continue;
    // Contacts made under earlier layers or parents would go on holding a sleeping pair, which
    // needsCollision turns down without looking further. Emptying them and waking both sides lets
    // the bodies react to the new rules.
    manifold.clearManifold();
    manifold.getBody0()->activate();
    manifold.getBody1()->activate();
  }
}

void Dynamics::RestIdleObstacles() {
  const double now = Clock::Get().Time();
  std::erase_if(movingObstacles_, [&](const ColliderProxy* proxy) {
    // The exact comparison works because movedAt was copied from the same clock. An obstacle not
    // moved at the current time stops pushing and goes back to sleep.
    if (proxy->movedAt == now) return false;
    proxy->obstacle->setLinearVelocity({0, 0, 0});
    proxy->obstacle->forceActivationState(ISLAND_SLEEPING);
    return true;
  });
}

// Scenery arrives street by street, which grows a deep and lopsided tree.
void Dynamics::BalanceScenery() {
  btDbvt& scenery = broadphase_.m_sets[btDbvtBroadphase::FIXED_SET];
  // Rebuilds only once the tree has more than doubled: balanced at 500 leaves, it is next rebuilt
  // at 1001. This keeps the total cost low while scenery arrives bit by bit.
  if (scenery.m_leaves <= 2 * balancedLeafCount_) return;
  constexpr int kLeavesJoinedBottomUp = 8;
  scenery.optimizeTopDown(kLeavesJoinedBottomUp);
  balancedLeafCount_ = scenery.m_leaves;
}

void Dynamics::Step() {
  // Comes before the simulation, or an obstacle that has stopped would push bodies with its old
  // velocity for another step.
  RestIdleObstacles();
  BalanceScenery();
  // With 0 substeps Bullet advances exactly once by the given time, without saving up a remainder
  // or interpolating.
  world_.stepSimulation(Clock::kFixedDelta, /*maxSubSteps=*/0);
}

void Dynamics::ListCollisions(ContactBook& book) {
  for (int index = 0; index < dispatcher_.getNumManifolds(); ++index) {
    const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(index);
    const btCollisionObject& first = *manifold.getBody0();
    const btCollisionObject& second = *manifold.getBody1();
    for (int number = 0; number < manifold.getNumContacts(); ++number) {
      const btManifoldPoint& point = manifold.getContactPoint(number);
      // Bullet keeps points that are close but apart. One at a distance of 0.03 counts only if the
      // solver applied an impulse there.
      if (point.getDistance() > kTouchGap && point.getAppliedImpulse() == 0) continue;
      // Bullet's normal points from the second object towards the first, and the velocity is the
      // second's less the first's, so both are as the first side sees them. The pair counts as
      // asleep only when neither object is active.
      book.ConfirmCollision(
          ColliderOf(first, point.m_index0), ColliderOf(second, point.m_index1),
          {FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB)},
          VelocityBeforeStep(second) - VelocityBeforeStep(first),
          /*isAsleep=*/!first.isActive() && !second.isActive());
    }
  }
}

}  // namespace morvane
