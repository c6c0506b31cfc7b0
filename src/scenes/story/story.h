#pragma once

namespace morvane {

struct City;

/// The family's story: the opening, the scenes at the old door, and the kidnap chapter. It needs
/// the loot and the pawn shop to be in place.
void AddStory(const City& city);

}  // namespace morvane
