#pragma once

#include "platform/render/image.h"
#include "soup.h"

namespace morvane {

/// A three-quarter portrait of a finished model, on a clear ground.
Image DrawIcon(const Soup& soup);

}  // namespace morvane
