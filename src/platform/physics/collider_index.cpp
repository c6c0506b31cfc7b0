/*
 * Answers ray, sphere and overlap queries in two stages: a walk down bounding-box trees finds
 * candidates, and exact shape tests settle them. The proxy's layer and trigger flag choose its
 * tree, and the proxy keeps its leaf there for later moves and removal. All queries run through
 * Search, which takes one test for boxes and one visitor for colliders. Casts add the query's
 * filter on top by way of SearchAlong. Rebalance changes only the trees' structure, never which
 * colliders they hold.
 */
#include "platform/physics/collider_index.h"

#include <algorithm>
#include <ranges>
#include <span>

#include "platform/physics/shape_tests.h"

namespace morvane {
namespace {

/// A moving collider's box is this much too big, so that most moves leave the tree alone.
constexpr float kSlack = 0.25f;

btDbvtVolume BoxAround(const btCollisionShape& shape, const btTransform& pose) {
  btVector3 min;
  btVector3 max;
  shape.getAabb(pose, min, max);
  return btDbvtVolume::FromMM(min, max);
}

template <class Reaches, class Visit>
void Descend(const btDbvtNode* node, const Reaches& reaches, const Visit& visit) {
  // A box that fails the test rules out everything beneath it. The test runs anew at each node, so
  // a limit that shrinks during the walk takes effect at once.
  if (!node || !reaches(node->volume)) return;
  if (node->isleaf()) {
    visit(*static_cast<ColliderProxy*>(node->data));
    return;
  }
  Descend(node->childs[0], reaches, visit);
  Descend(node->childs[1], reaches, visit);
}

}  // namespace

ColliderIndex::Kinds KindsSeenBy(const QueryFilter& filter) {
  return filter.seesTriggers ? ColliderIndex::Kinds::Both : ColliderIndex::Kinds::Solids;
}

bool IsIgnored(const ColliderProxy& proxy, const QueryFilter& filter) {
  return filter.ignore && proxy.collider.Owner().IsWithin(*filter.ignore);
}

ColliderIndex::Tree& ColliderIndex::TreeOf(const ColliderProxy& proxy) {
  // Reads the layer and kind as they are now. If they changed while the proxy still had a leaf,
  // the leaf would be sought in the wrong tree.
  return (proxy.isTrigger ? triggers_ : solids_).at(static_cast<int>(proxy.layer));
}

void ColliderIndex::Place(ColliderProxy& proxy) {
  Tree& tree = TreeOf(proxy);
  btDbvtVolume box = BoxAround(*proxy.shape->geometry, proxy.pose);
  if (proxy.leaf) {
    // Bullet leaves the tree alone while the old box still contains the new one, and adds the
    // slack only when it does not. A fresh leaf starts with its exact box.
    tree.boxes.update(proxy.leaf, box, kSlack);
  } else {
    proxy.leaf = tree.boxes.insert(box, &proxy);
    ++tree.addedSinceBuilt;
  }
}

void ColliderIndex::Remove(ColliderProxy& proxy) {
  // Clearing the leaf makes a second removal do nothing and lets the next Place insert the proxy
  // again.
  if (proxy.leaf) TreeOf(proxy).boxes.remove(std::exchange(proxy.leaf, nullptr));
}

void ColliderIndex::Rebalance() {
  constexpr int kFewLeaves = 64;
  constexpr int kLeavesPairedByTrial = 4;
  for (Tree& tree : std::views::join(std::array{std::span(solids_), std::span(triggers_)})) {
    // A tree of 40 leaves waits for 64 additions, one of 200 for 100. Removals do not lower the
    // count.
    if (tree.addedSinceBuilt < std::max(kFewLeaves, tree.boxes.m_leaves / 2)) continue;
    tree.boxes.optimizeTopDown(kLeavesPairedByTrial);
    tree.addedSinceBuilt = 0;
  }
}

template <class Reaches, class Visit>
void ColliderIndex::Search(LayerMask layers, Kinds kinds, const Reaches& reaches,
                           const Visit& visit) const {
  for (int layer = 0; layer < kLayerCount; ++layer) {
    if (!layers.Contains(static_cast<Layer>(layer))) continue;
    if (kinds != Kinds::Triggers) Descend(solids_[layer].boxes.m_root, reaches, visit);
    if (kinds != Kinds::Solids) Descend(triggers_[layer].boxes.m_root, reaches, visit);
  }
}

// `reach` is a reference so that a visitor can shorten it during the search. Growing each box by
// the radius lets a plain ray stand in for the moving sphere, which may admit a few boxes too many
// but misses none.
template <class Visit>
void ColliderIndex::SearchAlong(const Ray& ray, float radius, const float& reach,
                                const QueryFilter& filter, const Visit& visit) const {
  const auto isCrossed = [&](const btDbvtVolume& box) {
    const SlabCrossing crossing =
        CrossSlabs(ray, FromBullet(box.Mins()) - radius, FromBullet(box.Maxs()) + radius);
    // Clamping to 0 admits a box that the ray starts in: entering at -1 and leaving at 2 passes. A
    // box wholly behind, left at -1, fails.
    return std::max(crossing.enter, 0.0f) <= std::min(crossing.leave, reach);
  };
  Search(filter.layers, KindsSeenBy(filter), isCrossed, [&](const ColliderProxy& proxy) {
    if (!IsIgnored(proxy, filter)) visit(proxy);
  });
}

std::optional<RayHit> ColliderIndex::CastNearest(const Ray& ray, float radius, float reach,
                                                 const QueryFilter& filter) const {
  std::optional<RayHit> nearest;
  SearchAlong(ray, radius, reach, filter, [&](const ColliderProxy& proxy) {
    const auto hit =
        radius > 0 ? CastSphere(ray, radius, reach, proxy) : CastRay(ray, reach, proxy);
    if (!hit) return;
    nearest = hit;
    // Later boxes and shapes have to beat this hit. After one at 12, a box entered at 30 is no
    // longer opened.
    reach = hit->distance;
  });
  return nearest;
}

std::vector<RayHit> ColliderIndex::CastThrough(const Ray& ray, float reach,
                                               const QueryFilter& filter) const {
  std::vector<RayHit> hits;
  // Here the reach stays as it was, so every hit within it is collected, in tree order until the
  // sort.
  SearchAlong(ray, 0, reach, filter, [&](const ColliderProxy& proxy) {
    if (const auto hit = CastRay(ray, reach, proxy)) hits.push_back(*hit);
  });
  std::ranges::stable_sort(hits, {}, &RayHit::distance);
  return hits;
}

std::vector<ColliderProxy*> ColliderIndex::Overlapping(
    const btCollisionShape& shape, const btTransform& pose, LayerMask layers, Kinds kinds,
    const std::function<bool(const ColliderProxy&)>& isWanted) const {
  const btDbvtVolume around = BoxAround(shape, pose);
  std::vector<ColliderProxy*> found;
  Search(
      layers, kinds, [&](const btDbvtVolume& box) { return Intersect(box, around); },
      [&](ColliderProxy& proxy) {
        // A shape that is itself in the index would otherwise find itself. This check and the
        // caller's filter come before the exact test, which costs more.
        const bool isItself = proxy.shape->geometry.get() == &shape;
        if (isItself || (isWanted && !isWanted(proxy))) return;
        if (Overlaps(shape, pose, proxy)) found.push_back(&proxy);
      });
  // The trees give no lasting order, as it changes with their structure.
  std::ranges::sort(found, {}, &ColliderProxy::serial);
  return found;
}

// Grouped by layer, but within a layer in tree order, not by serial.
std::vector<ColliderProxy*> ColliderIndex::Triggers() const {
  std::vector<ColliderProxy*> all;
  Search(
      LayerMask::All(), Kinds::Triggers, [](const btDbvtVolume&) { return true; },
      [&](ColliderProxy& proxy) { all.push_back(&proxy); });
  return all;
}

}  // namespace morvane
