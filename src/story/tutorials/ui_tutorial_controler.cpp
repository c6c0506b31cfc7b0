/*
 * Runs the lesson in the controls as a chain of steps. StartTutorial restricts the player and
 * enters the first step; OnFrame then polls IsStepDone and moves on through NextStep, which shows
 * the hint that belongs to the new step. After the last step TutorialComplete lifts the
 * restrictions and the component destroys itself with its hints. The smaller components below
 * handle the canvas shown earlier and the change to the laptop hint.
 */
#include "story/tutorials/ui_tutorial_controler.h"

#include "core/effects/highlights.h"
#include "core/level_manager.h"
#include "core/referance_manager.h"
#include "loot/door.h"
#include "platform/kits/first_person/look.h"
#include "platform/kits/first_person/use_ray.h"
#include "platform/kits/touch/joystick.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "story/tutorials/totorial_control.h"

namespace morvane {

void UiTutorialControler::StartTutorial() {
  Restrict(true);
  AllowLooking(false);
  Refs().InstructionPannel->SetActive(false);
  Refs().joyStic->axes = Joystick::Axes::Vertical;
  // NextStep adds one to the step, so starting from kNotStarted makes kReachDoor the first and
  // shows its hint.
  step = kNotStarted;
  NextStep();
}

// Exactly one of the four hints matches the new step and the others are hidden. From kUseDoor, for
// example, the step becomes kPickLock, so PickTutorial goes out and doorInteractionTutorial comes
// on.
void UiTutorialControler::NextStep() {
  if (step == kTakeLoot) return TutorialComplete();
  step = static_cast<Step>(step + 1);
  MoveTutorial->SetActive(step == kReachDoor);
  PickTutorial->SetActive(step == kUseDoor);
  doorInteractionTutorial->SetActive(step == kPickLock);
  panTutorial->SetActive(step == kTakeLoot);
  if (step == kPickLock) AnimateOutline::RemoveFrom(*Tutorial().HouseDoor);
  if (step == kTakeLoot) AllowLooking(true);
}

void UiTutorialControler::HideLaptopInstruction() {
  panTutorial->SetActive(false);
  laptopInstruction->SetActive(false);
}

void UiTutorialControler::TutorialComplete() {
  Restrict(false);
  AllowLooking(true);
  Level().isGameTutorialFinished = true;
  Remove();
}

void UiTutorialControler::Remove() {
  // The hints share this parent, so destroying it removes them together.
  PickTutorial->Parent()->Destroy();
  // The step is still kTakeLoot and still counts as done, so another OnFrame would complete the
  // tutorial again.
  SetEnabled(false);
  Destroy();
}

void UiTutorialControler::OnFrame() {
  if (IsStepDone()) NextStep();
}

// Progress is read from the state of other objects, except for secondItemPicked, which has to be
// set from outside. kNotStarted is never done, so OnFrame does nothing until StartTutorial.
bool UiTutorialControler::IsStepDone() const {
  switch (step) {
    case kNotStarted:
      return false;
    case kReachDoor:
      return Refs().playerCamera->Owner().Get<UseRay>().Picture() == kDoorPicture;
    case kUseDoor:
      return Refs().openLock->IsActive();
    case kPickLock:
      return Tutorial().HouseDoor->Get<Door>().playDoorAnimation;
    case kTakeLoot:
      return secondItemPicked;
  }
  return false;
}

void UiTutorialControler::Restrict(bool isRestricted) {
  Level().isUiTutorialRunning = isRestricted;
  for (const Handle<Object> item : itemsToHide) item->SetActive(!isRestricted);
  for (const Handle<Collider> door : carDoors) door->SetEnabled(!isRestricted);
}

// The rails stand exactly while looking is off, because he cannot then turn to correct his way.
void UiTutorialControler::AllowLooking(bool isAllowed) {
  Refs().playerCamera->Owner().Parent()->Get<Look>().SetEnabled(isAllowed);
  guideRails->SetActive(!isAllowed);
}

Routine DisableLookAroundParent::GiveWay() {
  constexpr float kShownFor = 2;
  co_await Seconds(kShownFor);
  Level().Owner().Get<UiTutorialControler>().laptopInstruction->SetActive(true);
  Owner().SetActive(false);
}

void ControllerTotorial::OnStart() {
  UIObjects.at(0)->SetActive(true);
}

// The canvas is hidden at once but destroyed only two seconds later.
void ControllerTotorial::DisableCanvas() {
  constexpr float kDestroyedAfter = 2;
  TotorialObj->Get<TotorialControl>().OnLearnBtnclick();
  Owner().SetActive(false);
  CallLater("Destroy", kDestroyedAfter, [this] { Owner().Destroy(); });
}

}  // namespace morvane
