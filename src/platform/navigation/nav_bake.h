#pragma once

#include <string>

#include "platform/navigation/nav_area.h"
#include "platform/navigation/nav_source.h"

namespace morvane {

/// Finds where an agent of that size can go, on all cores. Returns the bytes for a NavMesh.
std::string BakeNavMesh(const NavSource& source, AgentSize size);

}  // namespace morvane
