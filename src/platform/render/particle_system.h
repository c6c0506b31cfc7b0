#pragma once

#include <vector>

#include "platform/render/noise.h"
#include "platform/render/renderer.h"

namespace morvane {

struct ParticleSettings {
  /// Particles a second while it plays, and particles at once when it starts.
  float rate = 10;
  int burst = 0;
  /// It stops by itself after this many seconds.
  float duration = kInfinity;
  bool playsOnEnable = true;

  float startLifetime = 1;
  /// Particles start within `radius` of the object, and leave within `spread` degrees of its up.
  float radius = 0;
  /// Stretches the ball that they start within along each of the object's axes: {1, 0, 1} keeps
  /// them to a disc.
  Vec3 radiusStretch{1};
  float spread = 20;
  float speed = 1;
  Vec3 acceleration{0};
  /// The share by which each particle's speed, size and lifetime may fall short.
  float variety = 0.3f;

  float startSize = 0.3f;
  float endSize = 0.3f;
  Color startColor = kWhite;
  Color endColor{1, 1, 1, 0};
  /// The fastest turn, in degrees a second.
  float spin = 0;
  /// Otherwise particles stay behind when the object moves.
  bool followsObject = false;

  Shading shading = Shading::Sprite;
  /// Null draws soft round dots.
  TexturePtr texture;
};

/// Emits small pictures that face the camera: smoke, fire, sparks. A particle's whole flight
/// follows from its birth, so an effect that nobody sees costs next to nothing.
class ParticleSystem : public Renderer {
 public:
  explicit ParticleSystem(ParticleSettings initial = {});

  /// Changes to how particles start apply to those born from then on.
  ParticleSettings settings;

  /// Starts again from the beginning, with its burst.
  void Play();
  /// Lets the living particles finish.
  void Stop() { isPlaying_ = false; }
  bool IsPlaying() const { return isPlaying_; }
  void Emit(int count);
  int ParticleCount() const { return static_cast<int>(particles_.size()); }

  Bounds WorldBounds() const override;
  void Submit(DrawQueue& queue) override;

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  struct Particle {
    double birthTime;
    float lifetime;
    Vec3 origin;
    Vec3 velocity;
    float scale;
    float spin;
  };

  Vec3 DirectionWithin(float degrees);
  Vec3 PositionOf(const Particle& particle) const;

  std::vector<Particle> particles_;
  NoiseSequence noise_{0};
  bool isPlaying_ = false;
  float playTime_ = 0;
  float owedParticles_ = 0;
};

}  // namespace morvane
