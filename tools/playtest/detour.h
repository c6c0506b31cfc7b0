#pragma once

#include <vector>

#include "platform/physics/physics.h"

namespace morvane::playtest {

/// A short way on one floor round what the navigation mesh does not know of, such as an open door.
/// It is felt out among the colliders, a small step at a time. Empty when there is none.
std::vector<Vec3> FindDetour(Vec3 feet, Vec3 goal);

}  // namespace morvane::playtest
