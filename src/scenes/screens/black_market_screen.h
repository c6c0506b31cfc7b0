#pragma once

namespace morvane {

struct City;

/// The black market's manager and screen, with the catalogue of data/devices.json, and the panels
/// that send a player there who lacks a tool.
void AddBlackMarketScreen(const City& city);

}  // namespace morvane
