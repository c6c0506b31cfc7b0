#pragma once

// The buildings that cannot be entered, as data/city/buildings.json lists them. Each is modelled
// with the middle of its lot's street edge at the origin, and the lot behind it towards -z.

#include <optional>
#include <vector>

#include "platform/storage/data_file.h"
#include "scenes/city/area.h"
#include "scenes/models/outdoors/scenery_builder.h"

namespace morvane {

/// A building's colours.
struct Look {
  Surface wall;
  Surface roof;
  Color accent;
};

struct Building {
  /// Of its lot.
  Vec2 size;
  std::function<void(SceneryBuilder&)> build;
  /// Where cars cross the pavement to it: from one x to another.
  std::optional<Vec2> drive;
  /// Where a tree may stand on the lot, as (x, z).
  std::vector<Vec2> treeSpots;
};

// Each makes a building of one row of the table.
Building DesignHouse(const DataNode& row, const Look& look);
Building DesignTerrace(const DataNode& row, const Look& look);
/// It has a second front on its +x side.
Building DesignCorner(const DataNode& row, const Look& look);
Building DesignOffice(const DataNode& row, const Look& look);
Building DesignWorks(const DataNode& row, const Look& look);

}  // namespace morvane
