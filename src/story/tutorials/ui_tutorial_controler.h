#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace morvane {

class Collider;
class TotorialControl;

/// Teaches the controls while the first heist begins: walking, the use button, picking a lock and
/// looking around. Until the door opens he can only walk straight at it. It removes itself when it
/// is done.
class UiTutorialControler : public Component {
 public:
  /// What it waits for.
  enum Step { kNotStarted, kReachDoor, kUseDoor, kPickLock, kTakeLoot };

  std::vector<Handle<Object>> itemsToHide;
  /// The doors of the car, which cannot be used meanwhile.
  std::vector<Handle<Collider>> carDoors;
  /// Walls along his way: one who slid off it could not turn back to the door.
  Handle<Object> guideRails;

  // The hints, which share a parent.
  Handle<Object> MoveTutorial;
  Handle<Object> PickTutorial;
  Handle<Object> doorInteractionTutorial;
  Handle<Object> panTutorial;
  Handle<Object> laptopInstruction;

  bool secondItemPicked = false;
  Step step = kNotStarted;

  void StartTutorial();
  void NextStep();
  void HideLaptopInstruction();
  void TutorialComplete();
  /// Destroys it and its hints.
  void Remove();

  void OnFrame() override;

 private:
  bool IsStepDone() const;
  void Restrict(bool isRestricted);
  void AllowLooking(bool isAllowed);
};

/// On the hint to look around, which gives way to the one about the laptop.
class DisableLookAroundParent : public Component {
 public:
  void OnStart() override { StartRoutine(GiveWay()); }

 private:
  Routine GiveWay();
};

/// The canvas that shows the controls before the first heist.
class ControllerTotorial : public Component {
 public:
  /// The first is shown with the canvas.
  std::vector<Handle<Object>> UIObjects;
  Handle<Object> TotorialObj;

  void OnStart() override;
  void DisableCanvas();
};

}  // namespace morvane
