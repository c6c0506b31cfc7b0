#pragma once

namespace morvane {

struct City;

/// The driver's HUD with the radio, the panel of the driving assists and the repair pop-up.
void AddCarControls(const City& city);

}  // namespace morvane
