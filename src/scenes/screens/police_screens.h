#pragma once

namespace morvane {

struct City;

/// The police alert and the alarm's warning light on the HUD, and the offer of a bribe.
void AddPoliceScreens(const City& city);

}  // namespace morvane
