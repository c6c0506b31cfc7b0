/*
 * Keeps only the birth state of each particle and works out position, size, colour and turn from
 * its age when asked. OnFrame drops expired particles and emits those that the rate owes, while
 * WorldBounds and Submit share PositionOf, so culling and drawing agree. All random choices draw
 * on one noise sequence, so adding or reordering draws changes how effects look.
 */
#include "platform/render/particle_system.h"

#include <algorithm>

#include "platform/render/draw_queue.h"
#include "platform/render/graphics.h"
#include "platform/scene/clock.h"
#include "platform/scene/object.h"

namespace morvane {
namespace {

constexpr int kMostParticles = 400;
/// The share of its life in which a particle fades in.
constexpr float kFadeIn = 0.08f;
/// Within this many metres of the eye a particle fades out, so that one drifting past the camera
/// is never a blurred blob across the view.
constexpr float kNearFadeFrom = 3.0f;
constexpr float kNearFadeTo = 1.0f;

// Subtracts before narrowing to float, so a large clock time does not swallow a small age.
float AgeOf(double birthTime) {
  return static_cast<float>(Clock::Get().Time() - birthTime);
}

// At 2 metres the result is (2 - 1) / (3 - 1) = 0.5.
float NearFade(Vec3 position, Vec3 eye) {
  const float distance = glm::distance(position, eye);
  return glm::clamp((distance - kNearFadeTo) / (kNearFadeFrom - kNearFadeTo), 0.0f, 1.0f);
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings initial) : settings(std::move(initial)) {
  materials = {MakeMaterial(settings.shading)};
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  const Vec3 position = Owner().Position();
  // Systems in the same place repeat the same sequence. This must precede Play, whose burst
  // already draws from it.
  noise_ = NoiseSequence(static_cast<int>(position.x * 31 + position.z * 57));
  if (settings.playsOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  Stop();
  particles_.clear();
}

void ParticleSystem::Play() {
  isPlaying_ = true;
  playTime_ = 0;
  Emit(settings.burst);
}

void ParticleSystem::OnFrame() {
  // Runs even when stopped, so that the living still expire.
  std::erase_if(particles_,
                [](const Particle& old) { return AgeOf(old.birthTime) >= old.lifetime; });
  if (!isPlaying_) return;
  const float delta = Clock::Get().Delta();
  // Carries the fraction over: 10 a second at 60 frames a second owes 0.17 a frame, so one is born
  // about every sixth frame.
  owedParticles_ += settings.rate * delta;
  const int due = static_cast<int>(owedParticles_);
  owedParticles_ -= due;
  Emit(due);
  playTime_ += delta;
  if (playTime_ >= settings.duration) Stop();
}

void ParticleSystem::Emit(int count) {
  const auto varied = [&] { return noise_.Between(1 - settings.variety, 1); };
  // Beyond the cap, particles are dropped, not postponed.
  for (; count > 0 && ParticleCount() < kMostParticles; --count) {
    Particle particle{.birthTime = Clock::Get().Time(),
                      .lifetime = settings.startLifetime * varied(),
                      .origin = DirectionWithin(180) * settings.radiusStretch * settings.radius,
                      .velocity = DirectionWithin(settings.spread) * settings.speed,
                      .scale = varied(),
                      .spin = noise_.Between(-settings.spin, settings.spin)};
    // The square root pushes starts outwards: a draw of 0.25 lands at half the reach.
    particle.origin *= std::sqrt(noise_.Between(0, 1));
    particle.velocity *= varied();
    // Fixed in the world once, at birth; otherwise PositionOf applies the object's current place
    // each time.
    if (!settings.followsObject) {
      particle.origin = Owner().PointToWorld(particle.origin);
      particle.velocity = Owner().Rotation() * particle.velocity;
    }
    // Submit divides by the lifetime.
    if (particle.lifetime > 0) particles_.push_back(particle);
  }
}

Vec3 ParticleSystem::DirectionWithin(float degrees) {
  // Equal bands of height on a sphere have equal area, so drawing the height favours no direction.
  // 180 degrees covers the whole sphere, 0 only straight up.
  const float rise = noise_.Between(std::cos(glm::radians(degrees)), 1);
  const float turn = noise_.Between(0, 2 * kPi);
  const float outward = std::sqrt(std::max(0.0f, 1 - rise * rise));
  return {outward * std::cos(turn), rise, outward * std::sin(turn)};
}

Vec3 ParticleSystem::PositionOf(const Particle& particle) const {
  const float age = AgeOf(particle.birthTime);
  const Vec3 flown = particle.origin + particle.velocity * age;
  // Added after the conversion, so acceleration follows the world's axes even when particles
  // follow the object.
  return (settings.followsObject ? Owner().PointToWorld(flown) : flown) +
         settings.acceleration * (age * age / 2);
}

Bounds ParticleSystem::WorldBounds() const {
  // A square's corner is about 0.71 of its size from the middle, so a whole size leaves room for
  // any spin.
  const float reach = std::max(settings.startSize, settings.endSize);
  Bounds bounds;
  for (const Particle& particle : particles_) {
    const Vec3 position = PositionOf(particle);
    bounds.Add(Bounds{position - reach, position + reach});
  }
  return bounds;
}

void ParticleSystem::Submit(DrawQueue& queue) {
  // The texture is written below, which must not reach others that share the material.
  Material& material = OwnMaterial();
  material.texture = settings.texture ? settings.texture : Graphics::Get().SoftDot();
  for (const Particle& particle : particles_) {
    const float age = AgeOf(particle.birthTime);
    const float life = std::min(age / particle.lifetime, 1.0f);
    const float half = glm::mix(settings.startSize, settings.endSize, life) * particle.scale / 2;
    Color color = glm::mix(settings.startColor, settings.endColor, life);
    const Vec3 position = PositionOf(particle);
    color.a *= std::min(life / kFadeIn, 1.0f) * NearFade(position, queue.Eye());
    if (color.a <= 0) continue;
    const Quat facing = queue.ViewRotation() * AngleAxis(particle.spin * age, kForward);
    queue.AddQuad(material, position, facing * kRight * half, facing * kUp * half, color);
  }
}

}  // namespace morvane
