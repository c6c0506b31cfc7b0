#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/level_manager.h"
#include "core/referance_manager.h"
#include "scenes/city/building.h"
#include "scenes/city/place_table.h"

namespace morvane {

class ArmsKit;
class AudioSource;
class Minimap;
class People;
class RoadNetwork;

/// Components that come alive together do so in this order; the rest have 0.
namespace start_order {
inline constexpr int kLoot = -30;
inline constexpr int kStealManager = -20;
inline constexpr int kTutorials = -10;
/// It loads the saved game into what has started before it.
inline constexpr int kLevelManager = 10;
/// For what must see the loaded game when it starts.
inline constexpr int kAfterLoad = 20;
}  // namespace start_order

/// The city while it is being wired: what the functions that each add one feature have in common.
struct City {
  /// Creates the managers and the empty canvases.
  City(const PlaceTable& placeTable, const RoadNetwork& roadNetwork);

  /// A source of one sound that is heard everywhere alike.
  AudioSource& AddSound(std::string name, std::string_view sound) const;

  const PlaceTable& places;
  const RoadNetwork& roads;
  /// Always active. It carries the LevelManager and its companions.
  Object& hub;
  LevelManager& level;
  ReferanceManager& refs;

  // The canvases, from the bottom up.
  Object& hud;
  /// The hint banner while a panel is open, which lies over it.
  Object& hints;
  /// Dialogs and whole screens; a later one covers an earlier one.
  Object& panels;
  /// What interrupts a panel: alerts, the level-up, the loading screen.
  Object& alerts;
  /// What only informs, and takes no touches.
  Object& notices;

  /// The named places, by id.
  std::map<std::string, Building> buildings;
  Handle<Minimap> minimap;
  /// Dresses all of the player's arms, which share their skin.
  std::shared_ptr<ArmsKit> armsKit;
  /// Dresses and animates everyone else.
  std::shared_ptr<People> people;
};

}  // namespace morvane
