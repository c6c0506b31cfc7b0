/*
 * Recognises the player by the tag on the collider's owner.
 */
#include "core/tags.h"

#include "platform/physics/collider.h"
#include "platform/scene/object.h"

namespace morvane {

bool IsPlayer(const Collider& collider) {
  return collider.Owner().HasTag(tags::kPlayer);
}

}  // namespace morvane
