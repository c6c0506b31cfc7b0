/*
 * Builds the template for a blown-up car. The wreck's root holds one "blast" object with the
 * Expoloision component, and BuildWreck hands that component a ready-made set of remains for each
 * player car model, plus one effect object with smoke, fire and sound. The remains and the effect
 * are built inactive and their bodies kinematic, so nothing shows, sounds or falls until they are
 * switched over.
 */
#include "scenes/city/wreck.h"

#include "core/effects/blinkers.h"
#include "core/layers.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/scene/object.h"
#include "scenes/city/drivable_car.h"
#include "vehicles/explosion.h"

namespace morvane {
namespace {

// Flames shrink as they fade, from 2.4 to 1. At 30 a second and 0.9 s of life, about 27 are alive
// at once after the opening burst of 50 has died.
const ParticleSettings kFireball{.rate = 30,
                                 .burst = 50,
                                 .duration = 2.5f,
                                 .startLifetime = 0.9f,
                                 .radius = 1,
                                 .spread = 75,
                                 .speed = 6,
                                 .startSize = 2.4f,
                                 .endSize = 1,
                                 .startColor = Rgb(0xFFB030),
                                 .endColor = Rgb(0xE02808, 0),
                                 .shading = Shading::Additive};
// Smoke is emitted for as long as the fire, but a puff born at 2.5 s lives 2.4 s more, so it hangs
// until about 4.9 s, when the last flame has been gone since 3.4 s.
const ParticleSettings kSmoke{.rate = 14,
                              .burst = 16,
                              .duration = 2.5f,
                              .startLifetime = 2.4f,
                              .radius = 1,
                              .spread = 35,
                              .speed = 2.6f,
                              .startSize = 1.6f,
                              .endSize = 4,
                              .startColor = Rgb(0x201C1C, 0.8f),
                              .endColor = Rgb(0x585458, 0)};

/// Lets a part fly off. Its solid is a little small, so that it starts clear of its neighbours.
void Loosen(Object& part) {
  constexpr float kMass = 25;
  // The remains are already inactive when this runs, so the search must include inactive objects
  // to find the mesh.
  const Bounds bounds =
      part.FindInChildren<MeshRenderer>(Inactive::Include)->GetMesh()->LocalBounds();
  part.Add<BoxCollider>(bounds.Size() * 0.85f, bounds.Center());
  part.Add<Rigidbody>(Motion::Kinematic, kMass);
}

Object& AddRemains(Object& wreck, std::string_view model) {
  constexpr float kShellMass = 700;
  Object& remains = wreck.AddChild(std::string(model));
  // Switched off while still empty, so that the car is put together inside an inactive object.
  remains.SetActive(false);
  const CarModel car = AddCarModel(remains, model, {.opens = true});
  // Parts of one body would not fly apart, so the shell alone carries the hull.
  AddCarHull(*car.body, car.shape);
  car.body->Add<Rigidbody>(Motion::Kinematic, kShellMass);
  // The seat and the shadow get no body of their own, so they hang under the shell to travel with
  // it. The lid, doors and wheels are loosened instead.
  car.driverSeat->SetParent(car.body.OrNull());
  remains.FindDescendant("shadow")->SetParent(car.body.OrNull());
  Loosen(*car.lid);
  for (const Handle<Object> door : car.doors) Loosen(*door);
  for (const Handle<Object> wheel : car.wheels) Loosen(*wheel);
  return remains;
}

void BuildWreck(Object& wreck) {
  wreck.SetLayer(layers::kIgnoreRaycast);
  Object& centre = wreck.AddChild("blast");
  centre.SetLocalPosition(kUp * 0.6f);
  auto& blast = centre.Add<Expoloision>();
  blast.blastMask = {layers::kIgnoreRaycast, layers::kVehicle, layers::kPlayer};
  blast.blackMaterial = MakeMaterial({.color = Rgb(0x34302E)});
  for (const std::string_view model : kPlayerCarModels) {
    // Pushed in the order of kPlayerCarModels, so an index into that list also picks the matching
    // remains.
    blast.wrecks.push_back(AddRemains(wreck, model));
  }

  Object& effect = centre.AddChild("ExplosoionExffect");
  // Off before the sound is added: it plays on enable, so switching this object on is what sets
  // off the bang.
  effect.SetActive(false);
  effect.Add<ParticleSystem>(kSmoke);
  effect.Add<ParticleSystem>(kFireball);
  effect.Add<AudioSource>(LoadSound("explosion")).playOnEnable = true;
  effect.Add<Projectile>();
  blast.ExplosoionExffect = effect;
}

}  // namespace

Template WreckTemplate() {
  return {"wreck", BuildWreck};
}

}  // namespace morvane
