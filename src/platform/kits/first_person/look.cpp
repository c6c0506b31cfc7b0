/*
 * Reads the present angles from the forward direction, adds the scaled input, and writes the
 * heading to the body and the tilt to the head.
 */
#include "platform/kits/first_person/look.h"

#include <algorithm>

#include "platform/scene/object.h"

namespace morvane {

void Look::Turn(Vec2 degrees) {
  if (!IsRunning() || degrees == Vec2(0)) return;
  SetAngles(Angles() + degrees * sensitivity / kUsualSensitivity);
}

Vec2 Look::Angles() const {
  const Vec3 forward = Owner().Forward();
  return {YawOf(forward), glm::degrees(std::atan2(forward.y, glm::length(Flat(forward))))};
}

void Look::SetAngles(Vec2 degrees) {
  Owner().Parent()->SetRotation(FromYaw(degrees.x));
  // Kept short of vertical, where the forward direction would no longer tell the heading.
  Owner().SetLocalEuler({-std::clamp(degrees.y, -kSteepestTilt, kSteepestTilt), 0, 0});
}

}  // namespace morvane
