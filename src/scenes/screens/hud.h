#pragma once

#include "scenes/screens/kit.h"

namespace morvane {

struct City;

/// The minimap, the money and the level, the menu buttons, the bag, the hint banner and the count
/// of money that comes in.
void AddHud(City& city);

/// The buttons along the top of the HUD, from the right.
enum class MenuSlot { Pause, Save, Quests, Shop, Market };
Button& AddMenuButton(const City& city, std::string name, MenuSlot slot, ButtonSpec spec);

/// Shows the player's money in the header of a whole screen.
void AddWallet(const City& city, const Sheet& screen);

}  // namespace morvane
