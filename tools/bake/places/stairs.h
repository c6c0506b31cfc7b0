#pragma once

#include "bake/places/floor_plan.h"
#include "bake/places/workshop.h"

namespace morvane {

/// The flight and its banisters, for the room that it starts in.
void AddFlight(Workshop& workshop, const FloorPlan& plan, const PlanStairs& stairs);
/// The well's lining and the railing round it, for the room above.
void AddStairwell(Workshop& workshop, const FloorPlan& plan, const PlanStairs& stairs);

}  // namespace morvane
