#pragma once

namespace morvane {

struct City;

/// The house that the player can buy: its sign, its gate and doors, its furniture, and the computer
/// on which he orders more.
void AddDreamHouse(const City& city);

}  // namespace morvane
