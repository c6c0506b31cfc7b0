#pragma once

namespace morvane {

struct City;

/// The tools: their models in the player's hands, and the bar from which he takes them.
void AddTools(const City& city);

}  // namespace morvane
