/*
 * Narrows the contacts of seven layers to the ones listed with each; an empty list leaves a layer
 * touching nothing.
 */
#include "core/layers.h"

#include "platform/physics/physics.h"

namespace morvane::layers {

void SetUpContacts() {
  Physics& physics = Physics::Get();
  physics.SetLayerTouchesOnly(kGun, {});
  physics.SetLayerTouchesOnly(kPlayerDetection, {kPlayer, kVehicle});
  physics.SetLayerTouchesOnly(kThrown, kScenery.With({kVehicle, kTraffic, kPeople, kPedestrian}));
  // The pair is set from both sides, so neither touches anything else.
  physics.SetLayerTouchesOnly(kBeam, {kBeamTarget});
  physics.SetLayerTouchesOnly(kBeamTarget, {kBeam});
  physics.SetLayerTouchesOnly(kMap, {kPlayer, kVehicle});
  physics.SetLayerTouchesOnly(kCameraScreen, {});
}

}  // namespace morvane::layers
