#pragma once

#include <optional>

#include "bake/places/floor_plan.h"
#include "bake/places/workshop.h"

namespace morvane {

/// The outer face of every wall that has no room behind it, with holes where the plan has openings.
void AddOuterWalls(Workshop& workshop, const FloorPlan& plan);

/// What the street sees of an opening. It must cast no shadow, or no sun would get in.
void AddOpeningFromOutside(Workshop& workshop, const FloorPlan& plan, const PlanOpening& opening,
                           std::optional<Color> shutters);

}  // namespace morvane
