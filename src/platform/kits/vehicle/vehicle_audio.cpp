#include "platform/kits/vehicle/vehicle_audio.h"

#include <algorithm>

#include "platform/kits/vehicle/vehicle_controller.h"
#include "platform/scene/clock.h"
#include "platform/scene/object.h"

namespace morvane {
namespace {

constexpr Earshot kEarshot{.near = 10, .far = 70};
constexpr float kPitchAtLimit = 1.9f;
constexpr float kEaseRate = 9;
/// Leaves room for the radio.
constexpr float kEngineLoudness = 0.6f;
constexpr float kSkidLoudness = 0.6f;
constexpr float kLoudestCrashSpeed = 14;
constexpr float kSecondsBetweenCrashes = 0.3f;

}  // namespace

void VehicleAudio::PlayStart() {
  effects_->PlayOneShot(sounds_.start);
}

AudioSource& VehicleAudio::AddSource(const SoundClip& loop) {
  AudioSource& source = Owner().Add<AudioSource>(loop);
  source.loop = true;
  source.earshot = kEarshot;
  return source;
}

void VehicleAudio::OnCreate() {
  controller_ = Owner().Get<VehicleController>();
  engine_ = AddSource(sounds_.engine);
  skid_ = AddSource(sounds_.skid);
  effects_ = AddSource(nullptr);
}

void VehicleAudio::OnEnable() {
  engine_->pitch = idle.pitch;
  for (const Handle<AudioSource> loop : {engine_, skid_}) {
    loop->volume = 0;
    loop->Play();
  }
  controller_->impacted.Add(*this, [this](const Impact& impact) { PlayCrash(impact); });
}

void VehicleAudio::OnDisable() {
  engine_->Stop();
  skid_->Stop();
  controller_->impacted.Remove(*this);
}

void VehicleAudio::OnFrame() {
  const Clock& clock = Clock::Get();
  const auto ease = [&](float& value, float target) {
    value = glm::mix(value, target, EaseShare(kEaseRate, clock.Delta()));
  };
  const float revs = controller_->Revs();
  const float effort = (revs + controller_->Load()) / 2;
  ease(engine_->pitch, glm::mix(idle.pitch, kPitchAtLimit, revs));
  ease(engine_->volume, glm::mix(idle.volume, 1.0f, effort) * kEngineLoudness);

  float slip = 0;
  for (const Wheel& wheel : Owner().Get<WheelSet>().Wheels()) {
    if (wheel.ground != GroundMaterial::Soft) slip = std::max(slip, wheel.slip);
  }
  ease(skid_->volume, slip * kSkidLoudness);
  engine_->mute = skid_->mute = clock.Scale() == 0;
}

void VehicleAudio::PlayCrash(const Impact& impact) {
  const double now = Clock::Get().Time();
  if (now < nextCrashTime_) return;
  nextCrashTime_ = now + kSecondsBetweenCrashes;
  effects_->PlayOneShot(sounds_.crash,
                        std::min(glm::length(impact.velocity) / kLoudestCrashSpeed, 1.0f));
}

}  // namespace morvane
