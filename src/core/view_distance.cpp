/*
 * Writes fixed far planes to both cameras; restoring sets constants, not the distances found
 * before the shortening.
 */
#include "core/view_distance.h"

#include "core/referance_manager.h"
#include "platform/render/camera.h"

namespace morvane {

void ShortenViewDistance() {
  Refs().playerCamera->farClip = 0.23f;
  Refs().WeaponCamera->farClip = 0.47f;
}

void RestoreViewDistance() {
  Refs().playerCamera->farClip = 150;
  Refs().WeaponCamera->farClip = 15;
}

}  // namespace morvane
