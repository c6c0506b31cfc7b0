// Bakes where people and cars can go, from the very colliders that the city scene is built with.

#include "core/layers.h"
#include "platform/engine.h"
#include "platform/navigation/nav_bake.h"
#include "platform/storage/data_folder.h"
#include "scenes/city/city_navigation.h"
#include "scenes/city/named_places.h"
#include "scenes/city/outdoors.h"
#include "scenes/city/underpass.h"

namespace morvane {
namespace {

// Takes a plan area and gives it a floor at `low` and a ceiling at `high`.
Bounds Raised(const Area& area, float low, float high) {
  return {AtHeight(area.min, low), AtHeight(area.max, high)};
}

// A road may slope, so the box reaches from a margin under its lower end to a margin over its
// higher one: a road that climbs from 0 to 3 gets a box from -1 to 4.
NavSource::Zone CarriagewayOf(const Road& road) {
  constexpr float kMargin = 1;
  const auto [low, high] = std::minmax(road.from.y, road.to.y);
  return {Raised(road.Band(kKerbDistance), low - kMargin, high + kMargin), kRoadArea};
}

void Bake() {
  // Declared before the engine and so destroyed after it: the folder is still there while the
  // engine shuts down.
  const TemporaryFolder folder;
  const Engine engine({.dataFolder = folder.Path(), .headless = true});
  const PlaceTable places = PlaceTable::Load();
  const RoadNetwork roads = RoadNetwork::Load();

  NavSource source;
  source.AddScenery(Outdoors().Build(Underpass(places, roads)), layers::kScenery);
  for (const auto& [id, building] : NamedPlaces(places).Build()) {
    source.AddScenery(*building.root, layers::kScenery);
  }
  for (const Road& road : roads.Roads()) source.zones.push_back(CarriagewayOf(road));
  // Low and high are both 0, so these boxes are flat outlines of the lots.
  for (const Place& place : places.All()) source.tightPlaces.push_back(Raised(place.lot, 0, 0));

  // Both sizes are baked from one source, so whatever is added above counts for people and cars
  // alike.
  WriteAsset(CityNavigation::kPersonAsset, BakeNavMesh(source, AgentSize::Person));
  WriteAsset(CityNavigation::kCarAsset, BakeNavMesh(source, AgentSize::Car));
}

}  // namespace
}  // namespace morvane

int main() try { morvane::Bake(); } catch (const std::exception& error) {
  fmt::print(stderr, "bake_navigation: {}\n", error.what());
  return 1;
}
