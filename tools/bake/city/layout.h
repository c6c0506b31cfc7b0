#pragma once

#include <vector>

#include "scenes/city/underpass.h"

namespace morvane {

enum class LandUse { Houses, Shops, Offices, Works, Park, Woods };

/// Land of one use, bounded by pavements.
struct District {
  Area area;
  LandUse use = LandUse::Woods;
  /// The yaws of its sides that lie on a road, in the order in which they are built up.
  std::vector<float> fronts;
};

/// The lie of the land: everything in data/city/ that says where things go.
class Layout {
 public:
  Layout();

  LandUse UseAt(Vec2 point) const;
  /// The ground is level in the town and on the lots, follows the roads, and rolls in between.
  /// Over the underpass it is the height of the land above.
  float HeightAt(Vec2 point) const;
  /// 0 within the boundary.
  float DistanceOutside(Vec2 point) const;
  bool IsRamp(const Road& road) const { return road.to == underpass.ramp.to; }

  PlaceTable places;
  RoadNetwork roads;
  Underpass underpass;
  int seed = 0;
  Area town;
  std::vector<Area> clearPavement;
  std::vector<Vec2> boundary;
  /// The blocks, then the outskirts.
  std::vector<District> districts;

 private:
  /// Each holds the ground at its own height: a lot or the town as a road that goes nowhere.
  struct Shelf {
    Area area;
    Road road;
  };

  void ReadDistricts(const DataNode& file);

  std::vector<Shelf> shelves_;
};

}  // namespace morvane
