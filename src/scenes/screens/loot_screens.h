#pragma once

namespace morvane {

struct City;

/// What the HUD shows of loot: the bag's size, the drop buttons, the progress button.
void AddLootHud(const City& city);
/// The inventory and sale list with the item viewer, the storage box, the progress screen, and the
/// prompts about bags and seats.
void AddLootScreens(const City& city);
/// The scan for loot, with its button.
void AddScanScreen(const City& city);
void AddBackpackShop(const City& city);
/// The offer of the dream house, with its button.
void AddBuyHouseScreen(const City& city);

}  // namespace morvane
