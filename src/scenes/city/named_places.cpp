/*
 * Reads a kit for each place whose plan file exists. Build and Kit both work from that list, so a
 * place without a plan gets no building and makes Kit throw.
 */
#include "scenes/city/named_places.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/storage/files.h"
#include "scenes/city/place_table.h"

namespace morvane {

NamedPlaces::NamedPlaces(const PlaceTable& places) {
  for (const Place& place : places.All()) {
    if (exists(AssetPath("data/" + PlanFile(place.id)))) kits_.emplace_back(place.id);
  }
}

std::map<std::string, Building> NamedPlaces::Build() const {
  std::map<std::string, Building> buildings;
  for (const BuildingKit& kit : kits_) buildings[kit.id] = AddBuilding(kit, kit.id);
  return buildings;
}

const BuildingKit& NamedPlaces::Kit(std::string_view placeId) const {
  const auto kit = std::ranges::find(kits_, placeId, &BuildingKit::id);
  if (kit == kits_.end()) throw FatalError("data/{} is missing", PlanFile(placeId));
  // Points into this object's list, so it is valid only while the object lives.
  return *kit;
}

}  // namespace morvane
