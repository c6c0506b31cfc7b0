#pragma once

#include <string_view>

#include "soup.h"

namespace morvane {

/// Writes a finished model and its icon where the catalogue looks for them.
void SaveModel(std::string_view name, const Soup& soup);

}  // namespace morvane
