/*
 * Gives the game its handle on a body, whose state lives in the proxy. Velocity, damping and
 * friction go straight to Bullet, whereas mass, centre, gravity and frozen rotation are stored and
 * a rebuild is requested. Calls that depend on the body's present pose or makeup sync the
 * simulation first. Changes of kind or of enabled state also regroup the colliders, because these
 * belong either to a dynamic body or to themselves.
 */
#include "platform/physics/rigidbody.h"

#include <cmath>

#include "platform/physics/simulation.h"

namespace morvane {
namespace {

/// Bullet wants the share of speed that is lost in a second.
float DampingFor(float drag) {
  // Bullet keeps (1 - damping)^t of the speed after t seconds, which this makes e^(-drag * t).
  // Drag 0 loses nothing, and drag 1 loses about 63% in a second.
  return 1 - std::exp(-drag);
}

}  // namespace

Rigidbody::Rigidbody(Motion motion, float mass)
    : proxy_(std::make_unique<BodyProxy>(*this, motion, mass)) {}

Rigidbody::~Rigidbody() = default;

bool Rigidbody::IsKinematic() const {
  return proxy_->isKinematic;
}

void Rigidbody::SetKinematic(bool isKinematic) {
  if (proxy_->isKinematic == isKinematic) return;
  // Has to come before the flag changes, since the velocity setters do nothing on a kinematic
  // body.
  Stop();
  proxy_->isKinematic = isKinematic;
  if (!IsRunning()) return;
  RequestRebuild();
  RegroupColliders();
}

float Rigidbody::Mass() const {
  return proxy_->mass;
}

void Rigidbody::SetMass(float kilograms) {
  proxy_->mass = kilograms;
  RequestRebuild();
}

void Rigidbody::SetCenterOfMass(Vec3 local) {
  proxy_->chosenCenter = local;
  RequestRebuild();
}

void Rigidbody::SetDrag(float drag) {
  // Bullet sets both dampings in one call, so the other one is handed back unchanged.
  proxy_->rigid.setDamping(DampingFor(drag), proxy_->rigid.getAngularDamping());
}

void Rigidbody::SetAngularDrag(float drag) {
  proxy_->rigid.setDamping(proxy_->rigid.getLinearDamping(), DampingFor(drag));
}

void Rigidbody::SetFriction(float friction) {
  proxy_->rigid.setFriction(friction);
}

void Rigidbody::SetUsesGravity(bool usesGravity) {
  proxy_->usesGravity = usesGravity;
  RequestRebuild();
}

void Rigidbody::SetRotationFrozen(bool isFrozen) {
  proxy_->isRotationFrozen = isFrozen;
  SetAngularVelocity({});
  RequestRebuild();
}

Vec3 Rigidbody::Position() const {
  const BodyProxy& body = Synced();
  // Bullet tracks the centre of mass, from which `PositionAt` works back to the object's origin. A
  // body outside Bullet's world has just its object's pose.
  return body.IsSimulated() ? body.PositionAt(body.rigid.getWorldTransform()) : Owner().Position();
}

Quat Rigidbody::Rotation() const {
  const BodyProxy& body = Synced();
  return body.IsSimulated() ? FromBullet(body.rigid.getOrientation()) : Owner().Rotation();
}

Vec3 Rigidbody::Velocity() const {
  return FromBullet(proxy_->rigid.getLinearVelocity());
}

void Rigidbody::SetVelocity(Vec3 velocity) {
  if (IsKinematic()) return;
  proxy_->rigid.setLinearVelocity(ToBullet(velocity));
  // Zero does not wake the body, so `Stop` leaves a sleeper asleep.
  if (velocity != Vec3(0)) Wake();
}

Vec3 Rigidbody::AngularVelocity() const {
  return FromBullet(proxy_->rigid.getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
  if (IsKinematic()) return;
  proxy_->rigid.setAngularVelocity(ToBullet(velocity));
  if (velocity != Vec3(0)) Wake();
}

void Rigidbody::Stop() {
  SetVelocity({});
  SetAngularVelocity({});
}

void Rigidbody::AddImpulse(Vec3 impulse) {
  // An impulse of 3 on 2 kilograms adds 1.5 to the speed. Going through `SetVelocity` makes
  // kinematic bodies ignore it.
  SetVelocity(Velocity() + impulse / Mass());
}

void Rigidbody::AddImpulseAt(Vec3 impulse, Vec3 point) {
  BodyProxy& body = Synced();
  if (!body.IsSimulated()) return;
  // `point` is in world space, but Bullet wants the lever arm from the centre of mass. An impulse
  // off that centre also spins the body.
  body.rigid.applyImpulse(ToBullet(impulse),
                          ToBullet(point) - body.rigid.getCenterOfMassPosition());
  Wake();
}

void Rigidbody::AddExplosionImpulse(float impulse, Vec3 center, float radius, float lift) {
  const BodyProxy& body = Synced();
  if (!body.IsSimulated()) return;
  btVector3 min;
  btVector3 max;
  body.rigid.getAabb(min, max);
  // Distance counts from the nearest point of the body's bounds, not from its middle, so a large
  // body feels a blast at its near side. At 4 metres with a radius of 10 the share is 0.6; from
  // the radius outward nothing happens.
  const Vec3 nearest = Bounds{FromBullet(min), FromBullet(max)}.ClosestPoint(center);
  const float share = 1 - glm::distance(nearest, center) / radius;
  if (share <= 0) return;
  AddImpulseAt(Direction(nearest - center + kUp * lift) * impulse * share, nearest);
}

bool Rigidbody::IsAsleep() const {
  return !Synced().rigid.isActive();
}

void Rigidbody::Wake() {
  proxy_->rigid.activate();
}

void Rigidbody::OnEnable() {
  RequestRebuild();
  RegroupColliders();
}

void Rigidbody::OnDisable() {
  RegroupColliders();
  Simulation::Get().Remove(*proxy_);
}

void Rigidbody::OnMoved() {
  if (!IsKinematic()) Simulation::Get().NoteMoved(*proxy_);
}

BodyProxy& Rigidbody::Synced() const {
  Simulation::Get().Sync();
  return *proxy_;
}

void Rigidbody::RegroupColliders() {
  for (Collider* collider : Owner().AllInChildren<Collider>(Inactive::Include)) {
    if (!collider->IsRunning()) continue;
    // Each running collider leaves its present group before it is told to find its place again.
    Simulation::Get().Withdraw(*collider->proxy_);
    collider->OnRegrouped();
  }
}

void Rigidbody::RequestRebuild() {
  // Settings made while the component is not running wait in the proxy, and `OnEnable` asks for
  // the rebuild.
  if (IsRunning()) Simulation::Get().NoteChanged(*proxy_);
}

}  // namespace morvane
