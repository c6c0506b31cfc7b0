#pragma once

#include "platform/math.h"

namespace morvane {

struct City;
class Object;

/// The arms that carry, the storage box, the price tag and the sounds of handling loot.
void AddLootGear(const City& city);

/// Makes the inside of the first car's trunk (0) or the truck's (1) a place for large loot.
/// `floorCentre` is in the car's frame. The loot stands in a row across the car, 1.25 m long.
Object& AddTrunkPlace(const City& city, Object& car, int number, Vec3 floorCentre);

}  // namespace morvane
