/*
 * Answers the game's questions about space and hands settings and steps on to the simulation,
 * which holds the state. Queries start from `SyncedIndex()`, so they search an index that has
 * caught up with the scene. Casts differ only in the index call they end in, while overlap queries
 * build a throwaway shape and filter the candidates it meets.
 */
#include "platform/physics/physics.h"

#include "platform/physics/simulation.h"

namespace morvane {
namespace {

/// Stands in for an endless reach, which Bullet cannot take.
constexpr float kLongestCast = 10'000;

// No object carries the query's form, so it is built at scale 1 and its offset serves directly as
// its pose in the world.
std::vector<Collider*> Overlap(const ColliderIndex& index, const Form& form,
                               const QueryFilter& filter) {
  const Shape shape(form, Vec3(1));
  std::vector<Collider*> found;
  for (const ColliderProxy* proxy :
       index.Overlapping(*shape.geometry, shape.offset, filter.layers, KindsSeenBy(filter))) {
    if (!IsIgnored(*proxy, filter)) found.push_back(&proxy->collider);
  }
  return found;
}

}  // namespace

Physics::Physics() : simulation_(std::make_unique<Simulation>()) {}

// Defined here because deleting the simulation needs its complete type, which the header only
// declares.
Physics::~Physics() = default;

std::optional<RayHit> Physics::Raycast(const Ray& ray, float reach, const QueryFilter& filter) {
  return SphereCast(ray, 0, reach, filter);
}

std::vector<RayHit> Physics::RaycastAll(const Ray& ray, float reach, const QueryFilter& filter) {
  return simulation_->SyncedIndex().CastThrough(ray, std::min(reach, kLongestCast), filter);
}

std::optional<RayHit> Physics::SphereCast(const Ray& ray, float radius, float reach,
                                          const QueryFilter& filter) {
  return simulation_->SyncedIndex().CastNearest(ray, radius, std::min(reach, kLongestCast), filter);
}

bool Physics::IsBlocked(Vec3 from, Vec3 to, const QueryFilter& filter) {
  // A collider around `to` blocks as well, since the ray enters it before its end. To test the way
  // to an object, name that object in the filter's `ignore`.
  return Raycast({from, Direction(to - from)}, glm::distance(from, to), filter).has_value();
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius,
                                              const QueryFilter& filter) {
  return Overlap(simulation_->SyncedIndex(), SphereForm{radius, center}, filter);
}

std::vector<Collider*> Physics::OverlapBox(const BoxForm& box, const QueryFilter& filter) {
  return Overlap(simulation_->SyncedIndex(), box, filter);
}

void Physics::SetLayersTouch(Layer first, Layer second, bool touch) {
  simulation_->SetLayersTouch(first, second, touch);
}

void Physics::SetLayerTouchesOnly(Layer layer, LayerMask others) {
  // Visits each layer, `layer` itself included, so that pairs absent from `others` are switched
  // off rather than left as they were.
  for (int number = 0; number < kLayerCount; ++number) {
    const auto other = static_cast<Layer>(number);
    SetLayersTouch(layer, other, others.Contains(other));
  }
}

void Physics::SetSight(const Sight& sight) {
  simulation_->sight = sight;
}

void Physics::Step() {
  simulation_->Step();
}

void Physics::Interpolate(float fraction) {
  simulation_->Interpolate(fraction);
}

}  // namespace morvane
