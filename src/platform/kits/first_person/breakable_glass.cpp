/*
 * Breaks a pane once: its colliders, renderers and navigation barriers are switched off, shards
 * fly, and the event is raised. The colliders come first because their joint bounds give the
 * shards their place and spread. Shards and sound belong to an object of their own, which removes
 * itself after a while.
 */
#include "platform/kits/first_person/breakable_glass.h"

#include "platform/audio/audio_source.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "platform/render/image.h"
#include "platform/render/particle_system.h"
#include "platform/scene/world.h"

namespace morvane {
namespace {

constexpr float kShardsLinger = 3;
constexpr Earshot kEarshot{.near = 6, .far = 50};

TexturePtr DrawShard() {
  constexpr int kSide = 32;
  Image image(kSide, kSide);
  for (int row = 0; row < kSide; ++row) {
    for (int column = 0; column < kSide; ++column) {
      // A triangle that widens with the row: row 16 fills columns 5 to 11, while the first three
      // rows stay empty.
      const bool isInside = column > row / 4 && column < row * 3 / 4;
      image.At(column, row) = ToPixel({1, 1, 1, isInside ? 1 : 0});
    }
  }
  return Texture::Create(std::move(image));
}

}  // namespace

void BreakableGlass::Break(Vec3 point) {
  // The flag is set before anything else, so a second hit, even one caused by a listener, does
  // nothing.
  if (std::exchange(isBroken_, true)) return;
  // Starting from the hit gives the shards a place even if no collider is found.
  Bounds pane{point, point};
  Owner().ForEach<Collider>([&](Collider& collider) {
    pane.Add(collider.WorldBounds());
    collider.SetEnabled(false);
  });
  Owner().ForEach<Renderer>([](Renderer& renderer) { renderer.SetEnabled(false); });
  Owner().ForEach<NavBarrier>([](NavBarrier& barrier) { barrier.SetEnabled(false); });
  ScatterShards(pane);
  // Raised last, so that listeners find the pane already switched off.
  broken.Raise(point);
}

void BreakableGlass::ScatterShards(const Bounds& pane) {
  Object& shards = World::Get().Create("Shards");
  shards.SetPosition(pane.Center());
  // With a rate of 0 the shards all come from the one burst; a pane 2 m high gives a radius of 1
  // m.
  shards.Add<ParticleSystem>(ParticleSettings{.rate = 0,
                                              .burst = 90,
                                              .startLifetime = 0.9f,
                                              .radius = pane.Size().y / 2,
                                              .spread = 120,
                                              .speed = 1.6f,
                                              .acceleration = -kUp * kGravity,
                                              .variety = 0.6f,
                                              .startSize = 0.28f,
                                              .endSize = 0.22f,
                                              .startColor = Rgb(0xD8F0FA, 0.85f),
                                              .endColor = Rgb(0xD8F0FA, 0.5f),
                                              .spin = 540,
                                              .texture = DrawShard()});
  // Added even when there is no sound, because the timer that removes the shards runs on it.
  AudioSource& source = shards.Add<AudioSource>(sound);
  source.earshot = kEarshot;
  if (sound) source.Play();
  source.CallLater("Vanish", kShardsLinger, [&shards] { shards.Destroy(); });
}

}  // namespace morvane
