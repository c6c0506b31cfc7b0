#pragma once

namespace morvane {

struct City;

/// The quest board, with the catalogue of data/quests.json, and its button on the HUD.
void AddQuestScreen(const City& city);

}  // namespace morvane
