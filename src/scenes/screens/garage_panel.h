#pragma once

namespace morvane {

class GarageMaanager;
struct City;

/// The list of looks along the bottom of the screen, and the wallet that shows during a visit.
void AddGaragePanel(const City& city, GarageMaanager& garage);

}  // namespace morvane
