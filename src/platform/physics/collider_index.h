#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "platform/physics/physics.h"
#include "platform/physics/proxies.h"

namespace morvane {

/// Finds colliders by place. Each layer has a tree of boxes for its solid colliders and one for its
/// triggers, so that a wide sensor which only feels the player never looks at the city around it.
class ColliderIndex {
 public:
  enum class Kinds { Solids, Triggers, Both };

  /// Adds the collider, or follows it to its new pose.
  void Place(ColliderProxy& proxy);
  /// Call before its layer or kind changes.
  void Remove(ColliderProxy& proxy);
  /// Rebuilds the trees that have grown a lot since they were last built.
  void Rebalance();

  /// With a `radius` of 0 it casts a ray.
  std::optional<RayHit> CastNearest(const Ray& ray, float radius, float reach,
                                    const QueryFilter& filter) const;
  std::vector<RayHit> CastThrough(const Ray& ray, float reach, const QueryFilter& filter) const;
  /// In the order of their serials. Only those that `isWanted` accepts, if given, are tested.
  std::vector<ColliderProxy*> Overlapping(
      const btCollisionShape& shape, const btTransform& pose, LayerMask layers, Kinds kinds,
      const std::function<bool(const ColliderProxy&)>& isWanted = {}) const;
  std::vector<ColliderProxy*> Triggers() const;

 private:
  struct Tree {
    btDbvt boxes;
    int addedSinceBuilt = 0;
  };

  Tree& TreeOf(const ColliderProxy& proxy);
  /// Calls `visit` for each collider whose box, and those around it, pass `reaches`.
  template <class Reaches, class Visit>
  void Search(LayerMask layers, Kinds kinds, const Reaches& reaches, const Visit& visit) const;
  template <class Visit>
  void SearchAlong(const Ray& ray, float radius, const float& reach, const QueryFilter& filter,
                   const Visit& visit) const;

  std::array<Tree, kLayerCount> solids_;
  std::array<Tree, kLayerCount> triggers_;
};

ColliderIndex::Kinds KindsSeenBy(const QueryFilter& filter);
bool IsIgnored(const ColliderProxy& proxy, const QueryFilter& filter);

}  // namespace morvane
