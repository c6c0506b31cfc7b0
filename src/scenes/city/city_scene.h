/*
 * Declares how the city scene is obtained: as a SceneBuilder, with the load progress passed by
 * reference.
 */
#pragma once

#include "platform/scene/scenes.h"

namespace morvane {

SceneBuilder LoadCityScene(LoadProgress& progress);

}  // namespace morvane
