#pragma once

#include "scenes/models/outdoors/scenery_builder.h"

namespace morvane {

/// What a shop has in its window.
enum class Wares { Groceries, Bottles, Books, Bread, Produce, Flowers, Clothes, Toys };

/// Fills a lit display with shelves and goods. Its floor is y = 0, from one x to the other, and it
/// reaches from z = 0 back to -depth.
void AddWares(ShapeBuilder& shapes, Wares wares, float fromX, float toX, float depth);

}  // namespace morvane
