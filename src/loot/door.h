#pragma once

#include "loot/leaf_motion.h"
#include "platform/kits/first_person/usable.h"
#include "platform/scene/component.h"

namespace morvane {

class AudioSource;

enum class DoorType { CarDoor, CarTrunk, HomeDoor, KichanTableDoor };

/// Anything that swings open and may be locked: a house door, a safe, a car's door or trunk lid.
/// Its object's origin is the hinge, and its pose when it is created is the shut one. On a door
/// that can be locked, child 0 is the lock, with an Animator that has the bool "Open" and a
/// close-up camera.
class Door : public Component, public Usable {
 public:
  DoorType doorTyp = DoorType::HomeDoor;
  /// How far it swings, in degrees, and which way (+1 or -1).
  float swing = 90;
  float doorDiraction = 1;
  /// A trunk lid, which swings about x.
  bool isCar = false;
  bool InitialyLocked = false;
  /// How long picking its lock takes.
  float UnLockTime = 5;
  /// On a car door that lets the driver in: the object with the car's GetInTheCar.
  Handle<Object> getCarObject;

  /// While it moves, this still tells how it stood before.
  bool isOpen = false;
  bool isLocked = false;
  /// It is moving, and accepts nothing meanwhile.
  bool playDoorAnimation = false;
  /// The car is moving this door by itself, until it is shut again.
  bool autoCloseEvent = false;
  /// Opening it seats a player who is near.
  bool canSitPlayer = true;
  /// Seconds after he gets out before a car door seats him again.
  float maxTime = 3;

  /// The player's use: opens or shuts it, or shows the lock of a locked one.
  void PickUpItem() override;
  std::string_view UsePicture() const override { return kDoorPicture; }
  /// A push, which is silent and pays no heed to the lock.
  void OpenDoor(bool open);
  /// Starts picking the lock that is in view.
  void StartOpenDoor();
  /// Leaves the lock view.
  void EndOpenDoor();
  /// The driver is getting out: for a moment the door will not seat him again.
  void BeginSeatWait();

  void OnCreate() override;
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnCollisionEnter(const Collision& collision) override;

 private:
  void ShowLock();
  void PlayOpeningSound();
  void BeginMove(float seconds);
  void OffAnimation();
  /// False when it refuses to open.
  bool BeginGettingIn();
  void SeatPlayerOrShut();
  void OutlineDriverSeat();
  void PushedBy(const Object& other);
  Routine WatchTrunk();

  LeafMotion motion_;
  Handle<AudioSource> selfAudio;
  bool isLockInView_ = false;
  bool hasHiddenControls_ = false;
  int countDoorOpen = 0;
  /// A pick is under way, and when it will be done.
  bool canStartUnlock = false;
  double StartUnlocktime = 0;
};

/// The inner side of a locked door, from which it simply opens.
class OenDoorFROMInSide : public Component, public Usable {
 public:
  void PickUpItem() override;
  std::string_view UsePicture() const override { return kDoorPicture; }
};

}  // namespace morvane
