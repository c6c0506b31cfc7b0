/*
 * Keeps track of the usable object under the aim and lights its outline. Aim casts a ray from the
 * eye, and where that meets something not usable, FindNear searches round the point; both go
 * through Cast, so the same reach and layers hold for each. Use aims afresh before it calls the
 * target, so a press goes by the present pose.
 */
#include "platform/kits/first_person/use_ray.h"

#include "platform/scene/object.h"

namespace morvane {
namespace {

/// How far from where the ray ends something may lie, and still be taken as meant.
constexpr float kForgivenMiss = 0.14f;

bool IsUsable(const Collider& collider) {
  return collider.Owner().HasTag(kUsableTag);
}

}  // namespace

std::string_view UseRay::Picture() const {
  if (!target_) return {};
  const Usable* usable = target_->Find<Usable>();
  return usable ? usable->UsePicture() : kHandPicture;
}

void UseRay::Use() {
  if (!IsRunning()) return;
  Aim();
  if (target_) target_->ForEach<Usable>([](Usable& usable) { usable.PickUpItem(); });
}

void UseRay::OnAfterFrame() {
  Aim();
  if (target_) LightOutline(*target_);
}

void UseRay::Aim() {
  target_ = TargetAlong({Owner().Position(), Owner().Forward()});
}

Object* UseRay::TargetAlong(const Ray& ray) const {
  const auto hit = Cast(ray);
  if (!hit) return nullptr;
  return IsUsable(*hit->collider) ? &hit->collider->Owner() : FindNear(ray.origin, hit->point);
}

Object* UseRay::FindNear(Vec3 eye, Vec3 point) const {
  for (const Collider* near : Physics::Get().OverlapSphere(point, kForgivenMiss, Filter())) {
    if (!IsUsable(*near)) continue;
    // The overlap alone would reach through walls, so a second ray must meet this very collider
    // within reach. The first to pass wins, not the nearest.
    const auto hit = Cast({eye, Direction(near->WorldBounds().Center() - eye)});
    if (hit && hit->collider == near) return &near->Owner();
  }
  return nullptr;
}

std::optional<RayHit> UseRay::Cast(const Ray& ray) const {
  // Relies on the hits coming nearest first.
  for (const RayHit& hit : Physics::Get().RaycastAll(ray, reach, Filter())) {
    if (!hit.collider->IsTrigger() || IsUsable(*hit.collider)) return hit;
  }
  return {};
}

QueryFilter UseRay::Filter() const {
  return {.layers = layers, .seesTriggers = true, .ignore = &Owner().Root()};
}

void UseRay::LightOutline(Object& target) {
  // Spares PrepareOutline while this target's outline is still lit.
  if (litOutline_ && &litOutline_->Owner() == &target && litOutline_->IsEnabled()) return;
  target.ForEach<Usable>([&](Usable& usable) {
    Component* outline = usable.PrepareOutline();
    if (!outline) return;
    // The old outline is put out here only when a different one takes over.
    if (litOutline_ && litOutline_.OrNull() != outline) litOutline_->SetEnabled(false);
    litOutline_ = outline;
    outline->SetEnabled(true);
  });
}

}  // namespace morvane
