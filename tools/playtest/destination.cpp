/*
 * Works out what a name in a script refers to. Destination::Find tries a point, then a place from
 * the table, then an active object in the world, and the first that fits wins. Objects are told
 * apart by their distance to the player, so the answer can change as he moves.
 */
#include "playtest/destination.h"

#include <cstdio>

#include "platform/kits/first_person/first_person_player.h"
#include "platform/kits/vehicle/chase_camera.h"
#include "platform/kits/vehicle/vehicle_controller.h"
#include "platform/scene/world.h"
#include "playtest/script.h"
#include "scenes/city/place_table.h"

namespace morvane::playtest {
namespace {

constexpr float kGateToMidPavement = 2;
constexpr float kFacadeHeight = 3;

std::optional<Vec3> ParsePoint(const std::string& text) {
  Vec3 point;
  // All three numbers must be read: `12,5` yields two, so it is no point and goes on to be tried
  // as a name.
  const bool isPoint = std::sscanf(text.c_str(), "%f,%f,%f", &point.x, &point.y, &point.z) == 3;
  return isPoint ? std::optional(point) : std::nullopt;
}

std::optional<Place> FindPlace(std::string_view name) {
  const PlaceTable places = PlaceTable::Load();
  for (const Place& place : places.All()) {
    // An exact match on either, and the first in the table wins. The place is returned as a copy,
    // since the table goes when the function ends.
    if (place.id == name || place.name == name) return place;
  }
  return {};
}

void Collect(const std::vector<Object*>& trees, std::string_view name,
             std::vector<Object*>& found) {
  for (Object* object : trees) {
    // An inactive object hides everything below it as well.
    if (!object->IsActive()) continue;
    if (object->Name() == name) found.push_back(object);
    Collect(object->Children(), name, found);
  }
}

Object* FindNearest(std::string_view name, const std::optional<Place>& within) {
  std::vector<Object*> found;
  Collect(World::Get().Roots(), name, found);
  // Other lots are ruled out before the distances are compared, or a nearer namesake next door
  // would win.
  std::erase_if(found, [&](const Object* object) {
    return within && !within->lot.Contains(OnPlan(object->Position()));
  });
  // Has to come before the minimum, which needs at least one element.
  if (found.empty()) return nullptr;
  const Vec3 player = PlayerObject().Position();
  return std::ranges::min(
      found, {}, [&](const Object* object) { return glm::distance(object->Position(), player); });
}

}  // namespace

Object& PlayerObject() {
  const auto* player = World::Get().Find<FirstPersonPlayer>(Inactive::Include);
  if (!player) throw Failure("there is no player here");
  return player->Owner();
}

VehicleController* DrivenCar() {
  const auto* camera = World::Get().Find<ChaseCamera>();
  return camera && camera->Target() ? &camera->Target()->Get<VehicleController>() : nullptr;
}

Destination Destination::Find(const std::string& name) {
  if (const auto point = ParsePoint(name)) return {.position = *point, .sight = *point};
  if (const auto place = FindPlace(name)) {
    // A spot 2 m out from the gate, in the direction that the place faces.
    return {.position = place->Gate() + FromYaw(place->yaw) * kForward * kGateToMidPavement,
            .sight = place->position + kUp * kFacadeHeight,
            .isPlace = true};
  }
  const std::size_t slash = name.find('/');
  // `jefferson/Laptop` looks for `Laptop` in the lot of `jefferson`. If the part before the slash
  // is no place, the whole name, slash included, is sought everywhere.
  const auto within = slash == std::string::npos ? std::nullopt : FindPlace(name.substr(0, slash));
  Object* object = FindNearest(within ? name.substr(slash + 1) : name, within);
  if (!object) throw Failure("there is no place or shown object '{}'", name);
  return {.position = object->Position(), .sight = object->Position(), .object = object};
}

}  // namespace morvane::playtest
