#pragma once

#include <vector>

#include "bake/city/layout.h"
#include "platform/render/image.h"
#include "scenes/models/outdoors/scenery_builder.h"

namespace morvane {

/// The city as a toy-like plan, covering kCityMapArea. The marks are in the world's coordinates.
Image DrawCityMap(const Layout& layout, std::vector<MapMark> marks);

}  // namespace morvane
