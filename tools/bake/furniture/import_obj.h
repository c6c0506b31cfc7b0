#pragma once

#include "library.h"
#include "recipe.h"
#include "soup.h"

namespace morvane {

/// Reads a model from its library in the game's terms: left-handed, of the recipe's size, standing
/// on the origin and facing +z, recoloured, and without its small panes of glass.
Soup ImportObj(const Archive& archive, const LibraryEntry& entry, const Recipe& recipe);

}  // namespace morvane
