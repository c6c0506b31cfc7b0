/*
 * Gives each wheel its own emitter and feeds it at a steady rate, counted in physics steps.
 * Emitters are made in the order of the wheels and paired with them by index, so that list must
 * neither grow nor be reordered afterwards.
 */
#include "platform/kits/vehicle/tyre_smoke.h"

#include "platform/physics/wheel_set.h"
#include "platform/render/particle_system.h"
#include "platform/scene/clock.h"
#include "platform/scene/object.h"

namespace morvane {
namespace {

constexpr float kPuffsPerSecond = 24;
constexpr float kSmokingSlip = 0.35f;

ParticleSettings Smoke() {
  // No smoke comes by itself, only through Puff().
  return {.rate = 0,
          .startLifetime = 1.3f,
          .radius = 0.25f,
          .spread = 60,
          .speed = 1.2f,
          .startSize = 0.7f,
          .endSize = 1.9f,
          .startColor = Rgb(0xE4E4E4, 0.55f),
          .endColor = Rgb(0xE4E4E4, 0)};
}

}  // namespace

void TyreSmoke::Emitter::Puff() {
  owed += kPuffsPerSecond * Clock::kFixedDelta;
  // The fraction is carried over: at 0.4 a step, the third step emits one and leaves 0.2.
  for (; owed >= 1; --owed) particles->Emit(1);
}

void TyreSmoke::PuffAll() {
  for (Emitter& emitter : emitters_) emitter.Puff();
}

void TyreSmoke::OnCreate() {
  for (const Wheel& wheel : Owner().Get<WheelSet>().Wheels()) {
    Object& tyre = Owner().AddChild("TyreSmoke");
    tyre.SetLocalPosition(wheel.hub - kUp * wheel.radius / 2.0f);
    emitters_.push_back({tyre.Add<ParticleSystem>(Smoke())});
  }
}

void TyreSmoke::OnFixedStep() {
  for (int index = 0; const Wheel& wheel : Owner().Get<WheelSet>().Wheels()) {
    Emitter& emitter = emitters_.at(index++);
    if (wheel.slip > kSmokingSlip) emitter.Puff();
  }
}

}  // namespace morvane
