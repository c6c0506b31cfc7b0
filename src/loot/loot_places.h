#pragma once

// Things that the player uses to put his loot down, or to take it up again.

#include "platform/kits/first_person/usable.h"
#include "platform/scene/component.h"

namespace morvane {

/// The inside of a trunk. Its box collider is on only while the hands hold something large. Loot
/// stands on its x-z plane, in a row along its z axis.
class PlaceItemInCar : public Component, public Usable {
 public:
  /// Where the row starts, by the seats, and the step to the next thing towards the lid.
  static constexpr float kFirstSlot = -7;
  static constexpr float kSlotPitch = 2;
  /// The scale of its object, which makes the row of four as long as a saloon's trunk.
  static constexpr float kScale = 0.085f;

  explicit PlaceItemInCar(int trunk) : trunkNumer(trunk) {}

  void PickUpItem() override;

 private:
  int trunkNumer;
};

/// The storage box, lying where the player dropped it.
class DropAbleBox : public Component, public Usable {
 public:
  void PickUpItem() override;
  void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace morvane
