#pragma once

#include "platform/kits/minimap/minimap.h"
#include "scenes/screens/kit.h"

namespace morvane {

struct MapScreen {
  Minimap& map;
  /// The small map in the top left corner, which opens the large one.
  Button& open;
  Button& close;
  /// Shown while the map is full screen. What is added to it lies on top of the map.
  Object& fullScreen;
};

/// The map, small and full screen. Add it after whatever the full-screen map is to cover.
MapScreen AddMapScreen(Object& parent, std::string name, const Minimap::Ground& ground);

}  // namespace morvane
