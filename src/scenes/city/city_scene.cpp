#include "scenes/city/city_scene.h"

#include "scenes/city/outdoors.h"
#include "scenes/city/underpass.h"

namespace morvane {

SceneBuilder LoadCityScene(LoadProgress& progress) {
  const PlaceTable places = PlaceTable::Load();
  const RoadNetwork roads = RoadNetwork::Load();
  const auto outdoors = std::make_shared<const Outdoors>();
  progress = 0.5f;

  return [=] { outdoors->Build(Underpass(places, roads)); };
}

}  // namespace morvane
