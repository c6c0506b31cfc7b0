#pragma once

#include <string_view>

#include "scenes/city/area.h"

namespace morvane {

/// The baked picture of the city from above, north at the top, and the ground that it shows.
inline constexpr std::string_view kCityMapAsset = "city/map.png";
inline constexpr Area kCityMapArea{{-560, -500}, {400, 460}};
/// The colour of the picture's edges, for whatever shows beyond them.
inline constexpr Color kCityMapBackground = Rgb(0xA9D98C);

}  // namespace morvane
