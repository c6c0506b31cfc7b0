#pragma once

#include "platform/math.h"

namespace morvane {

/// A component that the player's weapons can hurt, through a solid collider of its object or of
/// the Rigidbody on its object.
class Damageable {
 public:
  virtual void TakeDamage(Vec3 point, int damage) = 0;

 protected:
  ~Damageable() = default;
};

}  // namespace morvane
