#pragma once

// The three locks between the street and the bank's lockers.

#include <vector>

#include "platform/kits/first_person/usable.h"
#include "platform/scene/component.h"

namespace morvane {

class Camera;
class Door;

/// A lock that is worked in a close-up by the Animator beside it, which is disabled until then and
/// ends with an event. Child 0 is what works it: the key, the card, the vault breaker.
class BankLock : public Component, public Usable {
 public:
  std::vector<Handle<Door>> doorsToOpen;
  Handle<Camera> cam;
  bool isLocked = true;

 protected:
  void StartWork();
  /// Leaves the close-up, and frees the doors.
  void FinishWork(std::string_view event);
};

/// The main door's, which takes the guard's key.
class OpenBanklock : public BankLock {
 public:
  void PickUpItem() override;
  void SwitchMainCamera();
};

/// The locker lobby's, which takes the manager's card.
class OpenBankLockerRoom : public BankLock {
 public:
  std::vector<Handle<Object>> itemsToDestory;

  void PickUpItem() override;
  void SwitchMainCamera();
};

/// The vault's, which takes the vault breaker.
class HackVault : public BankLock {
 public:
  /// The work has started.
  bool isUnlock = false;

  void PickUpItem() override;
  void EndHacking();
};

}  // namespace morvane
