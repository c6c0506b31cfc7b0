/*
 * Checks once a second which floor the player is on, and on a change lights loot there and puts
 * out the glow on the floor he left. The floor is known by the address of its list within
 * floorDivision, so that vector must not be reallocated while FollowPlayer runs.
 */
#include "loot/house_item_information.h"

#include "core/level_manager.h"
#include "loot/stealable_item.h"

namespace morvane {
namespace {

// Also false for an object that has no StealableItem.
bool IsUnstolen(const Object& object) {
  const auto* item = object.Find<StealableItem>();
  return item && !item->isItemStole;
}

}  // namespace

void AnimateGlow::OnEnable() {
  if (IsUnstolen(Owner())) Animate_Glow::OnEnable();
}

const FloorDivision* HouseItemInformation::CurrentDivision() const {
  const int place = Level().playerCurrentHouseIndex;
  return place >= 0 && place < std::ssize(floorDivision) ? &floorDivision[place] : nullptr;
}

const HouseItemInformation::Floor* HouseItemInformation::CurrentFloor() const {
  const FloorDivision* division = CurrentDivision();
  if (!division || !Level().isplayerInHouse) return nullptr;
  return Level().isPlayerStandOnGroundFloor ? &division->floorItems : &division->floorItems_2;
}

Routine HouseItemInformation::FollowPlayer() {
  constexpr float kPollInterval = 1;
  const Floor* lit = nullptr;
  for (;;) {
    // The tutorial counts as being on no floor, so its start puts out whatever glows.
    const Floor* floor = Level().isTotorialAisRuuning ? nullptr : CurrentFloor();
    if (floor != lit) {
      if (floor) ApplyGlowEffect(*floor);
      if (lit) StartRoutine(removeGlowEffect(lit));
      lit = floor;
    }
    co_await Seconds(kPollInterval);
  }
}

void HouseItemInformation::ApplyGlowEffect(const Floor& floor) const {
  int count = 0;
  for (const Handle<Object> object : floor) {
    if (!object || !object->IsActive() || !IsUnstolen(*object)) continue;
    // With a limit of 3, the first three unstolen items are lit and the fourth ends the loop.
    // Missing, inactive and stolen ones do not use up the limit.
    if (count++ >= numberOfItemsToglow) return;
    auto* glow = object->Find<AnimateGlow>();
    (glow ? *glow : object->Add<AnimateGlow>()).SetEnabled(true);
  }
}

// Runs beside FollowPlayer, which goes on polling. It waits only after an item it has put out, so
// five glowing items take about half a second.
Routine HouseItemInformation::removeGlowEffect(const Floor* floor) {
  constexpr float kInterval = 0.1f;
  for (const Handle<Object> object : *floor) {
    auto* glow = object ? object->Find<AnimateGlow>() : nullptr;
    if (!glow || !glow->IsEnabled()) continue;
    glow->SetEnabled(false);
    co_await Seconds(kInterval);
  }
}

}  // namespace morvane
