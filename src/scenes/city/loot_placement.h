#pragma once

namespace morvane {

struct City;

/// Fills every place with its loot, and makes the per-place lists from what it has placed. A spot
/// that gets loot becomes the stealable object, and takes the name of its kind.
void AddLoot(const City& city);

}  // namespace morvane
