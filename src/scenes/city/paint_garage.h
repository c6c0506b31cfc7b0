#pragma once

namespace morvane {

struct City;

/// The paint garage's gate, zones, camera and looks, with its panel.
void AddPaintGarage(const City& city);
/// The gate of the underpass's hall, which rises for the player.
void AddSafePlaceGate(const City& city);

}  // namespace morvane
