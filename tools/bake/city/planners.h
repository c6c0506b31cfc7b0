#pragma once

// The steps that lay the city out, in the order in which they run.

#include "bake/city/props.h"

namespace morvane {

/// Paints the districts, the lots and the roads with their markings.
void LayGround(CityPlan& plan);
/// Lines the districts with buildings, and plants the land left between them.
void BuildUpDistricts(CityPlan& plan, const Props& props);
void LayOutParks(CityPlan& plan, const Props& props);
void FurnishStreets(CityPlan& plan, const Props& props);
void DigUnderpass(CityPlan& plan);
/// The wall round the world, and the woods on both sides of it.
void CloseOutskirts(CityPlan& plan, const Props& props);
/// Turns the finished ground into models and colliders.
void TileGround(CityPlan& plan);

/// The dashes down a road's middle.
void MarkCentreLine(Ground& ground, const Road& road);

}  // namespace morvane
