#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/math.h"
#include "platform/physics/collider.h"
#include "platform/scene/layer.h"
#include "platform/scene/service.h"

namespace morvane {

class Simulation;

inline constexpr float kGravity = 9.81f;

/// Which colliders a query sees.
struct QueryFilter {
  LayerMask layers = LayerMask::All();
  bool seesTriggers = false;
  /// Colliders at and below this object are skipped.
  const Object* ignore = nullptr;
};

struct RayHit {
  Collider* collider = nullptr;
  Vec3 point;
  Vec3 normal;
  float distance = 0;
};

/// The physical world: it moves the bodies, reports contacts, and answers questions about space.
/// Queries see every change made so far. A cast does not hit a collider that it starts inside.
class Physics : public Service<Physics> {
 public:
  Physics();
  ~Physics();

  /// The nearest hit. A ray's direction must be a unit vector.
  std::optional<RayHit> Raycast(const Ray& ray, float reach, const QueryFilter& filter = {});
  /// One hit for each collider on the way, nearest first.
  std::vector<RayHit> RaycastAll(const Ray& ray, float reach, const QueryFilter& filter = {});
  /// `distance` is how far the sphere's centre gets.
  std::optional<RayHit> SphereCast(const Ray& ray, float radius, float reach,
                                   const QueryFilter& filter = {});
  /// Whether something lies on the straight line between two points.
  bool IsBlocked(Vec3 from, Vec3 to, const QueryFilter& filter = {});

  /// In the order in which they were enabled.
  std::vector<Collider*> OverlapSphere(Vec3 center, float radius, const QueryFilter& filter = {});
  std::vector<Collider*> OverlapBox(const BoxForm& box, const QueryFilter& filter = {});

  /// Whether colliders on two layers collide and set off each other's triggers. At first all do.
  void SetLayersTouch(Layer first, Layer second, bool touch);
  /// Makes `layer` touch exactly these.
  void SetLayerTouchesOnly(Layer layer, LayerMask others);

  // The engine's side.

  /// Bodies out of sight sleep, since nobody sees them fall or roll, until they are back in sight
  /// or something wakes them. At first the sight is endless.
  void SetSight(const Sight& sight);

  /// One fixed step, followed by its trigger and collision calls.
  void Step();
  /// Poses the moving objects `fraction` of the way from the last step but one to the last.
  void Interpolate(float fraction);

 private:
  std::unique_ptr<Simulation> simulation_;
};

}  // namespace morvane
