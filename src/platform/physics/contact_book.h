#pragma once

#include <utility>
#include <vector>

#include "platform/physics/proxies.h"

namespace morvane {

/// Remembers which colliders touch from step to step, and tells their components of each entry,
/// stay and exit, in an order that depends only on when the colliders were enabled. A pair is
/// forgotten without a word once either collider has been disabled.
class ContactBook {
 public:
  /// Forgets the pairs whose colliders are gone, and doubts those which this step has to confirm:
  /// all collisions, and the overlaps in which something has moved.
  void BeginStep();
  void ConfirmOverlap(ColliderProxy& first, ColliderProxy& second);
  /// The contact's normal and the velocity are as `first` sees them.
  void ConfirmCollision(ColliderProxy& first, ColliderProxy& second, ContactPoint contact,
                        Vec3 relativeVelocity, bool isAsleep);
  /// Calls the hooks, which may change the scene in any way.
  void Report();

 private:
  enum class Phase { Enter, Stay, Exit };

  struct Side {
    Handle<Collider> collider;
    const ColliderProxy* proxy = nullptr;
    std::uint32_t serial = 0;

    bool IsPresent() const { return collider && proxy->serial == serial; }
  };

  struct Pair {
    Side first;
    Side second;
    bool isNew = true;
    bool isConfirmed = false;
    bool isAsleep = false;
    Vec3 relativeVelocity;
    std::vector<ContactPoint> contacts;

    bool IsPresent() const { return first.IsPresent() && second.IsPresent(); }
    Phase CurrentPhase() const;
  };

  using Serials = std::pair<std::uint32_t, std::uint32_t>;
  /// Kept in the order of the serials. All are visited every step, which is quicker over one
  /// block than over the nodes of a map.
  using Pairs = std::vector<std::pair<Serials, Pair>>;

  static Pair& Confirm(Pairs& pairs, ColliderProxy& first, ColliderProxy& second);
  static void ReportOverlap(const Pair& pair);
  static void ReportCollision(Pair& pair);

  Pairs overlaps_;
  Pairs collisions_;
};

}  // namespace morvane
