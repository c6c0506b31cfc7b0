#pragma once

#include <map>
#include <string>
#include <vector>

#include "scenes/city/building.h"

namespace morvane {

class PlaceTable;

/// The buildings of the places that have a plan in data/plans/.
class NamedPlaces {
 public:
  /// Reads the baked files, on any thread.
  explicit NamedPlaces(const PlaceTable& places);

  /// Adds every building. Each root is named by its place's id, and so are the results.
  std::map<std::string, Building> Build() const;

  /// Throws FatalError for a place that has no plan.
  const BuildingKit& Kit(std::string_view placeId) const;

 private:
  std::vector<BuildingKit> kits_;
};

}  // namespace morvane
