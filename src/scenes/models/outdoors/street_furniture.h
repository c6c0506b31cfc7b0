#pragma once

// Each stands on the current origin with its front to +z, and is solid.

#include "scenes/models/outdoors/scenery_builder.h"

namespace morvane {

void AddStreetLamp(SceneryBuilder& scenery);
void AddHydrant(SceneryBuilder& scenery);
void AddBin(SceneryBuilder& scenery, Color color);
void AddBench(SceneryBuilder& scenery);
void AddMailbox(SceneryBuilder& scenery, Color color);
void AddBollard(SceneryBuilder& scenery);
void AddBusShelter(SceneryBuilder& scenery);
/// A round table and two stools under a parasol.
void AddParasolTable(SceneryBuilder& scenery, Color color);
void AddFountain(SceneryBuilder& scenery);
/// A string of flags along x, high above the traffic.
void AddBunting(ShapeBuilder& shapes, float span);

}  // namespace morvane
