/*
 * Turns the arrows into the controller's input at each fixed step, and sets engine sound and tyre
 * smoke to match. Disabling takes the same path with no arrow held, so pedals and steering return
 * to zero.
 */
#include "platform/kits/vehicle/vehicle_input.h"

#include "platform/kits/vehicle/tyre_smoke.h"
#include "platform/kits/vehicle/vehicle_audio.h"
#include "platform/kits/vehicle/vehicle_controller.h"
#include "platform/scene/object.h"

namespace morvane {
namespace {

constexpr float kPullAwaySpeed = 1;
constexpr EngineIdle kRevving{.pitch = 1.3f, .volume = 1};

}  // namespace

void VehicleInput::OnFixedStep() {
  Apply(readArrows ? readArrows() : ArrowState{});
}

void VehicleInput::Apply(ArrowState arrows) {
  VehicleController& controller = Owner().Get<VehicleController>();
  // Right wins over left when both are held.
  controller.input = {.steer = arrows.right ? 1.0f : (arrows.left ? -1.0f : 0.0f),
                      .throttle = arrows.up ? 1.0f : 0.0f,
                      .brake = arrows.down ? 1.0f : 0.0f};

  const bool isRevving =
      (arrows.up || arrows.down) && std::abs(controller.Speed()) <= kPullAwaySpeed;
  // Written at each step, so the plain idle returns once the car exceeds the pull-away speed.
  if (VehicleAudio* audio = Owner().Find<VehicleAudio>()) {
    audio->idle = isRevving ? kRevving : EngineIdle{};
  }
  if (TyreSmoke* smoke = Owner().Find<TyreSmoke>(); smoke && isRevving) smoke->PuffAll();
}

}  // namespace morvane
