/*
 * Passes a collider's changes on to the Simulation through the proxy that it owns, and works out
 * its body and bounds on request.
 */
#include "platform/physics/collider.h"

#include "platform/physics/simulation.h"

namespace morvane {

Collider::Collider(Form form)
    : form_(std::move(form)), proxy_(std::make_unique<ColliderProxy>(*this)) {}

Collider::~Collider() = default;

void Collider::SetForm(Form form) {
  form_ = std::move(form);
  if (IsRunning()) {
    Simulation::Get().Withdraw(*proxy_);
    OnRegrouped();
  }
  // Dropped only after the withdrawal, because an obstacle or compound points at the old geometry.
  // A disabled collider drops it as well, so no shape of the old form remains.
  proxy_->shape.reset();
}

void Collider::SetTrigger(bool isTrigger) {
  if (std::exchange(isTrigger_, isTrigger) != isTrigger && IsRunning()) OnRegrouped();
}

Rigidbody* Collider::Body() const {
  for (const Object* object = &Owner(); object; object = object->Parent()) {
    Rigidbody* body = object->Find<Rigidbody>();
    // A body that is not running is passed over, and the search goes on to the parents.
    if (body && body->IsRunning()) return body;
  }
  return nullptr;
}

Bounds Collider::WorldBounds() const {
  // Built afresh from the owner's present pose and scale, so the result does not depend on the
  // proxy.
  const Shape shape(form_, Owner().WorldScale());
  btVector3 min;
  btVector3 max;
  shape.geometry->getAabb(ToBullet(Owner().Position(), Owner().Rotation()) * shape.offset, min,
                          max);
  return {FromBullet(min), FromBullet(max)};
}

void Collider::OnEnable() {
  Simulation::Get().Add(*proxy_);
}

void Collider::OnDisable() {
  Simulation::Get().Remove(*proxy_);
}

void Collider::OnMoved() {
  Simulation::Get().NoteMoved(*proxy_);
}

void Collider::OnRegrouped() {
  Simulation::Get().NoteRegrouped(*proxy_);
}

}  // namespace morvane
