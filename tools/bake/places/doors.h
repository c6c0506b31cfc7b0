#pragma once

#include "bake/places/floor_plan.h"
#include "bake/places/workshop.h"

namespace morvane {

/// Adds what fills an opening and can move or break: a door's leaves, a gate, a shop's glass. The
/// current frame is at the middle of its sill, with +z into the room that lists it. Returns the
/// leaf that blocks the view while it is shut, or kNoLeaf.
int AddLeaves(Workshop& workshop, const PlanOpening& opening);

}  // namespace morvane
