#pragma once

#include <string>
#include <utility>
#include <vector>

#include "soup.h"

namespace morvane {

/// The loot that no library has in a usable form, finished and named.
std::vector<std::pair<std::string, Soup>> GenerateLoot();

}  // namespace morvane
