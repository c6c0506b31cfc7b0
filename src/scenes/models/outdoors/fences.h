#pragma once

// Each fence runs between two (x, z) points on the ground, and is solid.

#include "scenes/models/outdoors/palette.h"
#include "scenes/models/outdoors/scenery_builder.h"

namespace morvane {

/// The frame in which the line between two (x, z) points runs from the origin along +x.
ShapeBuilder::Frame AlongLine(ShapeBuilder& shapes, Vec2 from, Vec2 to);

/// White and waist high.
void AddPicketFence(SceneryBuilder& scenery, Vec2 from, Vec2 to);
void AddBoardFence(SceneryBuilder& scenery, Vec2 from, Vec2 to, float height = 1.6f);
/// Iron bars on a low stone base.
void AddRailings(SceneryBuilder& scenery, Vec2 from, Vec2 to, float height = 1.5f);
/// Masonry under a coping, with a pier at each end.
void AddGardenWall(SceneryBuilder& scenery, Vec2 from, Vec2 to, float height = 0.8f,
                   const Surface& masonry = palette::kBrick);

}  // namespace morvane
