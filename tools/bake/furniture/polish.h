#pragma once

#include "recipe.h"
#include "soup.h"

namespace morvane {

/// The libraries' winding cannot be trusted: turns each face to the side from which it is seen,
/// doubles those seen from both and drops the rest.
void FaceOutwards(Soup& soup);

/// Gives each corner its normal, smooth up to a crease, and its openness.
void ShadeCorners(Soup& soup);

/// Gives each corner its colour, and keeps only the skins that the recipe wants kept.
void ColourCorners(Soup& soup, const Recipe& recipe);

}  // namespace morvane
