#pragma once

// Each roof covers a building of (x, z) `size` that stands centred on the current origin.

#include "scenes/models/outdoors/palette.h"
#include "scenes/models/outdoors/scenery_builder.h"

namespace morvane {

struct PitchedRoof {
  Vec2 size;
  /// The height of the walls, and how far the ridge stands above them.
  float eaves = 0;
  float rise = 0;
  /// For the gables.
  Surface wall;
  Surface tiles = palette::kSlates;
  float overhang = 0.5f;
};

/// The ridge runs along z, so that one gable faces the front.
void AddGableRoof(ShapeBuilder& shapes, const PitchedRoof& roof);
/// Slopes on all four sides.
void AddHippedRoof(ShapeBuilder& shapes, const PitchedRoof& roof);
/// Steep slopes round a flat top.
void AddMansardRoof(ShapeBuilder& shapes, Vec2 size, float eaves, const Surface& tiles);
/// A deck at `height` within a low parapet. Both are solid.
void AddFlatRoof(SceneryBuilder& scenery, Vec2 size, float height, const Surface& wall,
                 float parapetHeight = 0.5f);

/// A gabled window that looks towards +z; `foot` is the middle of its lower front edge.
void AddDormer(ShapeBuilder& shapes, Vec3 foot, const Surface& wall, const Surface& tiles);
void AddChimney(ShapeBuilder& shapes, Vec3 foot, float height);
void AddWaterTank(ShapeBuilder& shapes, Vec3 foot);

}  // namespace morvane
