#pragma once

#include "bake/places/floor_plan.h"
#include "bake/places/workshop.h"
#include "platform/render/mesh_file.h"

namespace morvane {

/// Builds, furnishes and lights every room of a plan: one mesh each.
std::vector<NamedMesh> BuildRooms(const FloorPlan& plan, const Swatches& swatches,
                                  Fittings& fittings);

/// A part of one side of `area`, facing in.
void AddWallFace(ShapeBuilder& shapes, const Area& area, WallSide side, const Area& onWall,
                 const Surface& surface);

}  // namespace morvane
