#include "platform/kits/vehicle/vehicle_audio.h"

#include <algorithm>
#include <cmath>

#include "platform/kits/vehicle/vehicle_controller.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/clock.h"
#include "platform/scene/object.h"

namespace morvane {
namespace {

constexpr Earshot kEarshot{.near = 10, .far = 70};
constexpr float kPitchAtLimit = 1.9f;
constexpr float kEaseRate = 9;
/// A scrape dies away this fast once the car is clear of the wall.
constexpr float kScrapeEaseRate = 25;
constexpr float kSecondsBetweenCrashes = 0.3f;
/// The faintest crash is this many decibels below the loudest.
constexpr float kCrashRange = 12;
/// Contacts come with the physics steps, which frames do not always meet.
constexpr double kScrapeHoldSeconds = 0.05;
/// Scraping is at its loudest at this speed along the wall.
constexpr float kLoudestScrapeSpeed = 10;
/// Contacts this close to straight below are the road or a kerb, not a wall.
constexpr float kUndersideAngle = 40;

float FromDecibels(float decibels) {
  return std::pow(10.0f, decibels / 20);
}

}  // namespace

void VehicleAudio::PlayStart() {
  effects_->PlayOneShot(sounds_.start, mix_.start);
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
  scrape_ = AddSource(sounds_.scrape);
  effects_ = AddSource(nullptr);
}

void VehicleAudio::OnEnable() {
  engine_->pitch = idle.pitch;
  for (const Handle<AudioSource> loop : {engine_, skid_, scrape_}) {
    loop->volume = 0;
    if (loop->clip) loop->Play();
  }
  controller_->impacted.Add(*this, [this](const Impact& impact) { PlayCrash(impact); });
}

void VehicleAudio::OnDisable() {
  for (const Handle<AudioSource> loop : {engine_, skid_, scrape_}) loop->Stop();
  controller_->impacted.Remove(*this);
}

void VehicleAudio::OnFrame() {
  const Clock& clock = Clock::Get();
  const auto ease = [&](float& value, float target, float rate = kEaseRate) {
    value = glm::mix(value, target, EaseShare(rate, clock.Delta()));
  };
  const float revs = controller_->Revs();
  const float effort = (revs + controller_->Load()) / 2;
  ease(engine_->pitch, glm::mix(idle.pitch, kPitchAtLimit, revs));
  ease(engine_->volume, glm::mix(idle.volume, 1.0f, effort) * mix_.engine);
  ease(skid_->volume, TyreStrain() * mix_.skid);
  ease(scrape_->volume, std::min(scrapeSpeed_ / kLoudestScrapeSpeed, 1.0f) * mix_.scrape,
       kScrapeEaseRate);
  if (clock.Time() > scrapeUntil_) scrapeSpeed_ = 0;
  engine_->mute = skid_->mute = scrape_->mute = clock.Scale() == 0;
}

float VehicleAudio::TyreStrain() const {
  float slip = 0;
  for (const Wheel& wheel : Owner().Get<WheelSet>().Wheels()) {
    if (wheel.ground != GroundMaterial::Soft) slip = std::max(slip, wheel.slip);
  }
  // Tyres squeal before they let go: the harder the turn against their grip, the louder.
  const Rigidbody& body = Owner().Get<Rigidbody>();
  const float sideways = std::abs(body.AngularVelocity().y * controller_->Speed());
  const float pull = sideways / (controller_->settings.grip * kGravity);
  const float squeal = std::clamp((pull - mix_.squealFrom) / (1 - mix_.squealFrom), 0.0f, 1.0f);
  return std::max(slip, squeal * mix_.squeal / mix_.skid);
}

void VehicleAudio::PlayCrash(const Impact& impact) {
  const float speed = glm::length(impact.velocity);
  const float share = std::clamp(
      (speed - mix_.faintestCrashSpeed) / (mix_.loudestCrashSpeed - mix_.faintestCrashSpeed), 0.0f,
      1.0f);
  const float volume = FromDecibels(-kCrashRange * (1 - share));
  // A harder blow right after a light one is heard all the same.
  const double now = Clock::Get().Time();
  if (now < nextCrashTime_ && volume <= lastCrashVolume_) return;
  nextCrashTime_ = now + kSecondsBetweenCrashes;
  lastCrashVolume_ = volume;
  effects_->PlayOneShot(sounds_.crash, volume);
}

void VehicleAudio::Scrape(const Collision& collision) {
  if (controller_->contactFilter && !controller_->contactFilter(collision)) return;
  float fastest = -1;
  for (const ContactPoint& contact : collision.contacts) {
    if (AngleBetween(contact.normal, Owner().Up()) < kUndersideAngle) continue;
    const Vec3 along = collision.relativeVelocity -
                       contact.normal * glm::dot(collision.relativeVelocity, contact.normal);
    fastest = std::max(fastest, glm::length(along));
  }
  if (fastest < 0) return;
  // Of the walls touched in one step, the fastest rubs loudest.
  const double now = Clock::Get().Time();
  const bool isSameStep = now + kScrapeHoldSeconds == scrapeUntil_;
  scrapeSpeed_ = isSameStep ? std::max(scrapeSpeed_, fastest) : fastest;
  scrapeUntil_ = now + kScrapeHoldSeconds;
}

}  // namespace morvane
