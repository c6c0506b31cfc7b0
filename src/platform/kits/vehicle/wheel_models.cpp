/*
 * Poses the wheel objects each frame from the distance the car itself has moved, with lift and
 * steering taken from the WheelSet.
 */
#include "platform/kits/vehicle/wheel_models.h"

#include <cmath>
#include <utility>

#include "platform/physics/wheel_set.h"
#include "platform/scene/object.h"

namespace morvane {

void WheelModels::OnStart() {
  for (const Handle<Object> model : models_) {
    restPoses_.push_back({model->LocalPosition(), model->LocalRotation()});
  }
}

void WheelModels::OnFrame() {
  // A car that is carried along rolls too, but not one that was put somewhere else.
  constexpr float kLeap = 2;
  const Vec3 position = Owner().Position();
  // The stored position is replaced before the early return, so a leap is skipped only once.
  const Vec3 moved = position - std::exchange(lastPosition_, position);
  if (moved == Vec3() || glm::length(moved) > kLeap) return;
  const std::span<const Wheel> wheels = Owner().Get<WheelSet>().Wheels();
  const float rolled = glm::dot(moved, Owner().Forward());
  // Distance over radius is the turn in radians: 0.7 m on a 0.35 m wheel adds about 115 degrees.
  rolledDegrees_ = std::fmod(rolledDegrees_ + glm::degrees(rolled / wheels.front().radius), 360.0f);

  for (std::size_t index = 0; index < models_.size(); ++index) {
    const Wheel& wheel = wheels[index];
    const RestPose& rest = restPoses_[index];
    models_[index]->SetLocalPosition(rest.position + kUp * wheel.lift);
    // The roll applies before the steering, so a steered wheel still turns about its own axle.
    models_[index]->SetLocalRotation(FromEuler({rolledDegrees_, wheel.steerAngle, 0}) *
                                     rest.rotation);
  }
}

}  // namespace morvane
