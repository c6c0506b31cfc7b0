#pragma once

namespace morvane {

struct City;

/// The police cars on the loops of data/city/police.json, the officer, the arrest figures, the
/// points from which each place is reached, and the alarms that call them.
void AddPolice(const City& city);

}  // namespace morvane
