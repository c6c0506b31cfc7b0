#pragma once

#include <vector>

#include "core/effects/highlights.h"
#include "core/singleton.h"

namespace morvane {

/// The glow of loot that is still to be stolen.
class AnimateGlow : public Animate_Glow {
 public:
  void OnEnable() override;
};

/// A place's loot by floor, in the order in which it is lit.
struct FloorDivision {
  /// The player is upstairs when his middle is above it.
  Handle<Object> floorDivider;
  std::vector<Handle<Object>> floorItems;
  std::vector<Handle<Object>> floorItems_2;
};

/// Lets some of the loot glow on the floor where the player is.
class HouseItemInformation : public Singleton<HouseItemInformation> {
 public:
  /// By place number.
  std::vector<FloorDivision> floorDivision;
  int numberOfItemsToglow = 0;

  /// That of the place where he is or last was. Null for a building that has no place number.
  const FloorDivision* CurrentDivision() const;

  void OnStart() override { StartRoutine(FollowPlayer()); }

 private:
  using Floor = std::vector<Handle<Object>>;

  Routine FollowPlayer();
  /// Null outdoors.
  const Floor* CurrentFloor() const;
  void ApplyGlowEffect(const Floor& floor) const;
  /// Puts one out after another.
  Routine removeGlowEffect(const Floor* floor);
};

}  // namespace morvane
