#pragma once

#include "scenes/city/drivable_car.h"

namespace morvane {

struct City;
class carAssories;

/// Makes a car's doors and lid work, and furnishes what lies behind them: the driver's seat as the
/// way in, the seat places and the trunk. `parts` has its car number, and gets the rest.
void AddCarParts(const City& city, const DrivableCar& car, carAssories& parts);

}  // namespace morvane
