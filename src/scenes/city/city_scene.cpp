#include "scenes/city/city_scene.h"

namespace morvane {

SceneBuilder LoadCityScene(LoadProgress& /*progress*/) {
  return [] {};
}

}  // namespace morvane
