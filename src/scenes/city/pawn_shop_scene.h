#pragma once

namespace morvane {

struct City;

/// The keeper, the counter and the desk, and the buttons with which the player offers his loot.
void AddPawnShop(const City& city);

/// The zones that report the player's visits to the places, the pawn shop among them.
void AddVisitZones(const City& city);

}  // namespace morvane
