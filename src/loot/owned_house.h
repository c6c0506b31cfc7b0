#pragma once

// What changes about the dream house once it is the player's.

#include "platform/scene/component.h"

namespace morvane {

class Animator;

/// The garden gate, which opens for the owner. Its object has the trigger that notices him, and an
/// animator with the bool "openGate".
class OwnerHouseMainGate : public Component {
 public:
  Handle<Animator> anim;
  /// The player is within the trigger.
  bool checkDoor = false;
  bool isDoorOpen = false;

  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  void checkIsHouseBught();
  void coloseDoor();
  void SetOpen(bool isOpen);
};

/// Lets its object be used only once the house is bought.
class SetDoorUsability : public Component {
 public:
  void OnEnable() override;
  void OnStart() override { checkIsHouseBught(); }
  void OnDisable() override;

 private:
  void checkIsHouseBught();
};

}  // namespace morvane
