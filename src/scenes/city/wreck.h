#pragma once

#include "platform/scene/template.h"

namespace morvane {

/// What is left of any of the player's cars, with an Expoloision among its children.
Template WreckTemplate();

}  // namespace morvane
