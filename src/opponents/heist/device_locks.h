#pragma once

// The three locks that open to a device from the black market. All are shut again in a new city.

#include <vector>

#include "loot/devices.h"
#include "platform/kits/first_person/usable.h"
#include "platform/render/texture.h"
#include "platform/scene/component.h"

namespace morvane {

class Camera;
class Door;
class MapItem;
class WorldText;

/// A keypad that the hacking device opens. Its child 0 is its screen, with a SpriteRenderer.
class Keypad : public Component, public Usable {
 public:
  int RequirdDeviceIndex = devices::kHackingDevice;
  /// What the screen flickers through.
  std::vector<TexturePtr> hackingimg;
  bool isOPend = false;

  void PickUpItem() override;

 protected:
  virtual void ReportMissingDevice() const = 0;
  virtual void BeginHack() {}
  virtual void Open() = 0;

 private:
  Routine Hack();
};

/// The keypad of a house.
class DoorOpenWithHackingDevice : public Keypad {
 public:
  Handle<Object> door;

 private:
  void ReportMissingDevice() const override;
  void Open() override;
};

/// The keypad of the truck garage.
class HackingDevice : public Keypad {
 public:
  Handle<MapItem> OffroadTruckMapIcon;

  void OnStart() override;

 private:
  void ReportMissingDevice() const override;
  void BeginHack() override;
  void Open() override;
  void FinishOpening();
};

/// The card reader at the club's door.
class CardLockMachine : public Component, public Usable {
 public:
  /// It holds the card. Its Animator has the bool "back".
  Handle<Object> hand;
  Handle<Camera> camera;
  /// The display.
  Handle<WorldText> Text;
  int DeviceNeed = devices::kDoorKey;
  bool isLocked = true;
  float unLockingTime = 3;
  std::vector<Handle<Door>> doors;
  /// The sparkle that draws the eye to it.
  Handle<Object> Particle;
  Handle<Object> redLamp;
  Handle<Object> greenLamp;

  void PickUpItem() override;

 private:
  Routine ReadCard();
  void Unlock();
};

}  // namespace morvane
