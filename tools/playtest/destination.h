#pragma once

#include <string>

#include "platform/math.h"
#include "platform/scene/handle.h"

namespace morvane {
class Object;
class VehicleController;
}  // namespace morvane

namespace morvane::playtest {

/// The player's root, shown or not. Throws Failure outside the city.
Object& PlayerObject();
/// Null while he is on foot.
VehicleController* DrivenCar();

/// What a script's X stands for.
struct Destination {
  /// Tries, in turn:
  ///   -386,0,45         a point
  ///   jefferson         a place, by id or name: the pavement in front of it
  ///   jefferson/Laptop  an object in a place's lot, the nearest of that name to the player
  ///   Laptop            the same, anywhere
  /// Throws Failure when it is none of them.
  static Destination Find(const std::string& name);

  Vec3 position;
  /// What someone who arrives looks at.
  Vec3 sight;
  /// Empty for a point or a place.
  Handle<Object> object;
  bool isPlace = false;
};

}  // namespace morvane::playtest
