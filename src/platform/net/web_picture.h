#pragma once

#include <string_view>

#include "platform/net/network.h"
#include "platform/render/image.h"

namespace morvane {

inline constexpr DownloadLimits kPictureLimits{.maxBytes = 2 << 20};
inline constexpr unsigned kMaxPictureSide = 2048;

/// Empty unless the bytes are a PNG or JPEG of a modest size. That is read from the header first,
/// since a small file can unpack to gigabytes.
Image ReadWebPicture(std::string_view bytes);

}  // namespace morvane
