/*
 * Reads a plan rectangle, accepting each range in either order: [8, 2] spans 2 to 8.
 */
#include "scenes/city/area.h"

#include "platform/storage/data_file.h"

namespace morvane {

Area Area::Read(const DataNode& node) {
  const auto eastwards = node["x"].As<Vec2>();
  const auto northwards = node["z"].As<Vec2>();
  return Between({eastwards[0], northwards[0]}, {eastwards[1], northwards[1]});
}

}  // namespace morvane
