/*
 * Replaces a burning car with its wreck, throws and hurts what is within the blast radius, and
 * then records the loss of the car. Explode drives it all, passing each object it reaches once to
 * Throw and to ApplyDamageToOthers. The explosion's object removes itself after six seconds.
 */
#include "vehicles/explosion.h"

#include <algorithm>
#include <array>

#include "core/level_manager.h"
#include "core/referance_manager.h"
#include "platform/kits/first_person/first_person_player.h"
#include "platform/kits/minimap/map_item.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "vehicles/player_car.h"

namespace morvane {
namespace {

constexpr float kLift = 3;
constexpr float kLifeSeconds = 6;

}  // namespace

// The car's number picks both the wreck and the blast flag, so it must be 0, 1 or 2; at() throws
// for others. The wreck is shown before the sphere is searched, so that its parts can be thrown
// too.
void Expoloision::Explode(Object& fire, const carAssories& car) {
  wrecks.at(car.carNumber)->SetActive(true);
  fire.SetActive(false);
  ExplosoionExffect->SetActive(true);
  std::vector<const Object*> reached;
  for (const Collider* collider :
       Physics::Get().OverlapSphere(Owner().Position(), explodeRadious, {.layers = blastMask})) {
    // An object may have several colliders.
    if (std::ranges::count(reached, &collider->Owner()) > 0) continue;
    // Without this list, an object with two colliders would get the impulse and the damage twice.
    reached.push_back(&collider->Owner());
    Throw(collider->Owner());
    ApplyDamageToOthers(collider->Owner());
  }

  if (Level().IsGetawayCar(car.carNumber)) Level().EndGetaway(true);
  car.Owner().Get<MapItem>().SetEnabled(false);
  ReferanceManager& refs = Refs();
  *std::array{&refs.car_1_Blast, &refs.car_2_Blast, &refs.car_3_Blast}.at(car.carNumber) = true;

  CallLater("remove", kLifeSeconds, [this] { Owner().Destroy(); });
}

void Expoloision::Throw(Object& object) const {
  Rigidbody* body = object.Find<Rigidbody>();
  if (!body) return;
  // A kinematic body does not respond to impulses.
  body->SetKinematic(false);
  // Scaled by mass, so that light and heavy bodies gain the same speed at the same distance.
  body->AddExplosionImpulse(blastForce * body->Mass(), Owner().Position(), explodeRadious, kLift);
  // Bodies outside the explosion's own hierarchy are thrown but keep their materials.
  if (!object.IsWithin(Owner().Root())) return;
  for (MeshRenderer* renderer : object.AllInChildren<MeshRenderer>()) {
    std::ranges::fill(renderer->materials, blackMaterial);
  }
}

void Expoloision::ApplyDamageToOthers(const Object& go) const {
  FirstPersonPlayer* player = go.Find<FirstPersonPlayer>();
  if (!player) return;
  // Falls from 1 at the centre to 0 at the radius: 2 units away with a radius of 8 gives 0.75, so
  // 100 damage becomes 75. A collider can reach into the sphere while its object's position is
  // outside, and the negative result is then raised to 0.
  const float nearness = 1 - glm::distance(go.Position(), Owner().Position()) / explodeRadious;
  player->ApplyDamage(static_cast<int>(std::max(nearness, 0.0f) * explosionDamage));
}

}  // namespace morvane
