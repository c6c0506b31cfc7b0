/*
 * Holds the body still by making it kinematic, and keeps both its velocities meanwhile.
 */
#include "platform/kits/vehicle/body_pause.h"

#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"

namespace morvane {

void BodyPause::SetPaused(bool isPaused) {
  // A repeated pause ends here, or it would overwrite the saved velocities.
  if (std::exchange(isPaused_, isPaused) == isPaused) return;
  Rigidbody& body = Owner().Get<Rigidbody>();
  if (isPaused) {
    velocity_ = body.Velocity();
    angularVelocity_ = body.AngularVelocity();
    body.SetKinematic(true);
  } else {
    body.SetKinematic(false);
    body.SetVelocity(velocity_);
    body.SetAngularVelocity(angularVelocity_);
  }
}

}  // namespace morvane
