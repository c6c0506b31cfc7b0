#pragma once

#include <vector>

#include "scenes/city/item_table.h"

namespace morvane {

struct BuildingSpot;
class Catalogue;
struct Place;

struct StockedSpot {
  const BuildingSpot* spot = nullptr;
  const ItemKind* kind = nullptr;
  int price = 0;
};

/// Decides what lies where in a place, the same way every time: first the loot that its plan names,
/// then things from its list in data/loot/stock.json on free spots, until it has its count of
/// items. Its cash brings it to its worth.
std::vector<StockedSpot> ChooseStock(const Place& place, const std::vector<BuildingSpot>& spots,
                                     const ItemTable& items, Catalogue& catalogue);

}  // namespace morvane
