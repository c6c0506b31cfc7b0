/*
 * Declares the function that hands back the home scene's builder.
 */
#pragma once

#include "platform/scene/scenes.h"

namespace morvane {

SceneBuilder LoadHomeScene(LoadProgress& progress);

}  // namespace morvane
