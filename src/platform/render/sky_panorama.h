#pragma once

#include "platform/render/image.h"

namespace morvane {

/// How far above the horizon the panorama reaches, in radians.
inline constexpr float kPanoramaElevation = 0.9f;

/// The sky all the way round, with clouds, hills and a distant skyline. Row 0 is the horizon.
Image PaintSkyPanorama();

}  // namespace morvane
