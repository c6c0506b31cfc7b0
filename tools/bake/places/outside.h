#pragma once

#include <functional>
#include <vector>

#include "bake/places/floor_plan.h"
#include "bake/places/workshop.h"

namespace morvane {

/// The recipe for one mesh of a place's outside. It runs once for each level of detail.
struct OutsidePart {
  std::function<void(Workshop&)> build;
  bool castsShadow = true;
  /// Only a part that the plan names gets an object of its own.
  std::string name;
};

/// The building's walls, windows and roofs, what is fixed to them, and all that stands on its lot.
/// The parts refer to `plan`.
std::vector<OutsidePart> ListOutsideParts(const DataNode& file, const FloorPlan& plan);

}  // namespace morvane
