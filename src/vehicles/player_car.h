#pragma once

// The game's layer around the vehicle kit. CarStarter, carAssories and CarHealth all sit on the
// root of a car, beside its VehicleController.

#include <string>
#include <vector>

#include "platform/kits/first_person/usable.h"
#include "platform/kits/vehicle/vehicle_input.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace morvane {

struct Impact;

/// Switches a car between parked and driven, and charges its crashes to the cars' shared health.
class CarStarter : public Component {
 public:
  bool isVehicleDamage = true;

  void StartCar();
  void OffCar();
  /// Undoes the dents.
  void RepairCar();
  void StopTheCar();

  void OnCreate() override;
  void OnStart() override;

 private:
  void SwitchKit(bool isOn);
  void TakeImpact(const Impact& impact);

  /// An impact was taken a moment ago, so the next is free.
  bool collideAgain = false;
};

/// The parts of a car.
class carAssories : public Component {
 public:
  int carNumber = 0;
  /// Its name in the data files, and the material of its paintwork.
  std::string model;
  MaterialPtr paint;
  /// The seat places; the second and third may be missing. Children: the bag, the storage box.
  Handle<Object> bag1;
  Handle<Object> bag2;
  Handle<Object> bag3;
  /// The driver's first and the trunk lid last. An entry need not carry a Door.
  std::vector<Handle<Object>> carDoors;
  /// The figure of the driver.
  Handle<Object> player;
  /// Carries the GetInTheCar. While a tutorial hides it, the car lets nobody in.
  Handle<Object> getInCar;
  /// Optional: the loot in the trunk lies below it.
  Handle<Object> carTrunck;
  /// Tagged "Player" while the car is driven.
  Handle<Object> changeTag;
  Handle<Object> carSeat;
  /// The storage box was found on a seat during this ride.
  bool isBoxMoved = false;

  void MakeTheDoorClose();
  /// Lets the driver out.
  void OpenFirstDoor();
  void ToggleTheColider(bool value);
  /// Whether the storage box is owned.
  static bool isBB();
  /// Whether the car carries a bag, the storage box or loot in its trunk.
  bool isWeMoveSomeThing();
};

/// Shows the cars' shared health: smoke when it is low, and the repair pop-up when it is spent.
class CarHealth : public Component {
 public:
  static constexpr float kFull = 100;

  Handle<Object> carSmoke;

  void OnFrame() override;
};

/// Below a car: using it seats the player, unless his hands are full.
class GetInTheCar : public Component, public Usable {
 public:
  void PickUpItem() override;
  std::string_view UsePicture() const override { return kDoorPicture; }
};

/// A zone far below the city, which puts a fallen car back on the road.
class CheckCarFall : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;
};

/// Which of the car's four buttons are held. It sits beside the LevelManager.
class InputControleForVoskVehacle : public Component {
 public:
  enum Arrow { kUp, kLeft, kRight, kDown };

  void OnPress(int ct) { Set(ct, true); }
  void onPressOut(int ct) { Set(ct, false); }
  void StopCar() { held_ = {}; }
  ArrowState Held() const { return held_; }

 private:
  void Set(int ct, bool isHeld);

  ArrowState held_;
};

}  // namespace morvane
