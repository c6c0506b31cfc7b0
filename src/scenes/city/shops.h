#pragma once

namespace morvane {

class BreakableGlass;
struct BuildingLeaf;
struct City;

/// The black market's dealer, the alerts before the places that take tools, and the glass of the
/// two shops that take nothing but a crowbar.
void AddShops(const City& city);

/// Lets a pane or a glazed door be smashed, with a noise that carries.
BreakableGlass& MakeBreakable(const BuildingLeaf& leaf);

}  // namespace morvane
