#pragma once

// The zones in and around the places that the player enters.

#include <string>

#include "platform/math.h"
#include "platform/scene/component.h"
#include "platform/scene/layer.h"
#include "platform/scene/template.h"

namespace morvane {

/// A large zone round a place. A house's interior exists only while the player is in it.
class PlayerDetectionHouseToggle : public Component {
 public:
  /// Empty for a place whose interior always exists.
  std::string houseName;
  Template interior;
  int houseNumber = 0;
  bool isPlayerInRange = false;
  bool isHouseCreated = false;

  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  void SendDestroyRequest();
};

/// The inside of a place: a child of the place's toggle, if it has one. It may be made of a trigger
/// for each room, and the player is inside as long as he touches any.
class PlayerInHouse : public Component {
 public:
  /// Where the police stop for a crime here.
  Vec3 policeCarPos;
  int houseNumberForPolice = 0;
  /// The place's id on the map.
  std::string mapInfo;
  bool WorkAsHouseRestore = true;
  /// It only checks the locks.
  bool onlyInstructionCheck = false;

  void RestockIfDue();

  void OnStart() override;
  void OnTriggerStay(Collider& other) override;
  void OnFixedStep() override;

 private:
  void Enter();
  void Leave();

  Handle<PlayerDetectionHouseToggle> toggle_;
  /// The place number; none for a building that holds no loot.
  int index = 0;
  bool canUseForHouseIndex = false;
  bool isHouseRestored = false;
  bool sessionIsActiveForRestore = true;
  bool isTouched_ = false;
  bool isPlayerInside_ = false;
};

/// On a child of the player: brings him back when he has fallen through the world, and tells which
/// floor of a house he is on.
class PlayerPositionStter : public Component {
 public:
  explicit PlayerPositionStter(LayerMask ground) : layerMask(ground) {}

  void OnFrame() override;

 private:
  void SetPos();

  LayerMask layerMask;
};

/// A zone that shows a hint. Under an object tagged "Wood", a house for sale, it also offers the
/// house to a player who drives up.
class showInstructionPHouse : public Component {
 public:
  int instruction = 15;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

}  // namespace morvane
