#pragma once

#include <vector>

#include "platform/kits/first_person/usable.h"
#include "platform/scene/component.h"

namespace morvane {

/// One of the two jobs on a power box: its door, or the wires behind it. Each takes a tool and,
/// except at the bank, some seconds in the lock view. Child 0 has an Animator with the bool "Open".
class ElecticBoxDoor : public Component, public Usable {
 public:
  /// The device that it takes.
  int RequirdItemnumber = 0;
  /// The tool, as the close-up shows it at work.
  Handle<Object> SecrewDriver;
  /// The wires.
  Handle<Object> WireCollider;
  /// True for the door, false for the wires.
  bool ElecticDoor = true;
  bool isBank = false;
  float UnLockTime = 4;
  bool isDoorOpen = false;

  void PickUpItem() override;
  void StartOpenDoor();
  /// Leaves the lock view; work that is not finished is lost.
  void EndOpenDoor();

  void OnFrame() override;

 private:
  void ShowLock();
  void AskForTool() const;
  void OPenTheDoor();

  bool isUnlocking = false;
  /// When the work will be done.
  double StartUnlocktime = 0;
};

/// Beside the ElecticBoxDoor of the wires: what dies when they are cut.
class CutTheWires : public Component {
 public:
  /// Each has a DestroyCCtvCam at or below it.
  std::vector<Handle<Object>> cameras;
  /// Each has a PoliceCallForSupperMarkeet.
  std::vector<Handle<Object>> Glasses;
  /// Its object shows that the box is live.
  Handle<Collider> BMFColider;
  int Instruction = 36;
  bool isSuperMarket = false;
  bool isBank = false;
  bool isSecurityDisable = false;

  void OffAllDevices();
};

}  // namespace morvane
