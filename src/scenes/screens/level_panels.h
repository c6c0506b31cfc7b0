#pragma once

#include "scenes/screens/kit.h"

namespace morvane {

struct City;

/// The pause, game-over, level-up, warning, saving and loading panels.
void AddLevelPanels(const City& city);

/// Where a save was asked for, as analytics numbers it.
enum class SaveButton { GameOver = 1, Hud, Pause, HomeWarning };
/// What a save button does.
Action SaveFrom(SaveButton button);

}  // namespace morvane
