#include "scenes/home/home_scene.h"

namespace morvane {

SceneBuilder LoadHomeScene(LoadProgress& /*progress*/) {
  return [] {};
}

}  // namespace morvane
