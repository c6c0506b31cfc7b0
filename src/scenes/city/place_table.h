#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scenes/city/area.h"

namespace morvane {

/// One named place of the city: a row of data/city/places.json, which explains the numbers.
struct Place {
  std::string id;
  std::string name;
  /// The middle of the building, on the ground.
  Vec3 position;
  /// The way its front looks: 0 north, 90 east.
  float yaw = 0;
  /// Level ground that belongs to it alone. One side lies along the pavement.
  Area lot;
  bool isLotPaved = false;

  std::optional<int> mapIndex;
  std::optional<int> houseNumber;
  std::optional<int> placeNumber;
  std::optional<int> policeNumber;
  int entryEvent = 0;
  int mapEvent = 0;
  std::vector<int> lootEvents;
  std::vector<int> devices;
  int itemCount = 0;
  int worth = 0;

  /// From the place's own frame (origin at `position`, the street towards +z) to the world.
  Mat4 Transform() const;
  /// The lot in the place's own frame: max.y is the edge of the pavement.
  Area LocalLot() const;
  /// The point of the pavement's edge straight in front of the building.
  Vec3 Gate() const;
};

/// The places, from which every per-place list of the game is filled.
class PlaceTable {
 public:
  static PlaceTable Load();

  const std::vector<Place>& All() const { return places_; }
  /// Throws FatalError when there is no such place.
  const Place& Get(std::string_view id) const;
  /// The places that have this kind of number, in its order: `By(&Place::mapIndex)`.
  std::vector<Place> By(std::optional<int> Place::* number) const;

 private:
  std::vector<Place> places_;
};

}  // namespace morvane
