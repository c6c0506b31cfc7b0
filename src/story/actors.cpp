/*
 * Carries out the cues of the family's scenes by setting animator parameters, working doors and
 * showing or hiding objects. Some cues also report to the chapter that holds the actor, which then
 * sends the wife or takes note of the money.
 */
#include "story/actors.h"

#include "core/level_manager.h"
#include "core/referance_manager.h"
#include "loot/door.h"
#include "platform/animation/animator.h"
#include "story/family_chapters.h"

namespace morvane {
namespace {

void UseShownDoors(const std::vector<Handle<Object>>& doors) {
  for (const Handle<Object> door : doors) {
    // Doors hidden in the world are passed over, so a list may hold some that are not on show.
    if (door->IsActiveInWorld()) door->Get<Door>().PickUpItem();
  }
}

}  // namespace

void openTheDoorOfThief::openDoor() {
  thiefDoor->Get<Animator>().SetTrigger("open");
}

void openTheDoorOfThief::closeDoor() {
  thiefDoor->Get<Animator>().SetTrigger("close");
}

void ThiefOpeningCar::OPenFrontDoor() {
  if (carRontDoor) carRontDoor->PickUpItem();
}

void ThiefWife::SetDoing(bool isWalking, bool isTalking) {
  Animator& anim = Owner().Get<Animator>();
  // Both flags are written each time, so that starting one activity ends the other.
  anim.SetBool("Walking", isWalking);
  anim.SetBool("Talking", isTalking);
}

void ThiefWife::PickMoney() {
  Owner().Get<Animator>().SetTrigger("PickMoney");
}

void ThiefForThirdCutScene_1::StartWalking() {
  Owner().Get<Animator>().SetBool("Walking", true);
}

void ThiefForThirdCutScene_1::StartIdle() {
  Owner().Get<Animator>().SetBool("Walking", false);
}

void ThiefForThirdCutScene_1::StartOpenDoor() {
  // The sports car has its own door-opening animation; the other cars share the second.
  const bool isLow = Level().Currentcarnumber == kSportsCar;
  Owner().Get<Animator>().SetTrigger(isLow ? "OPenDoor" : "OPenDoor1");
}

void ThiefForThirdCutScene_1::OpenReerDoor() {
  // The actor must stand below a ThirdCutScene, since the result is used unchecked.
  UseShownDoors(Owner().FindInParents<ThirdCutScene>()->ReerDoor);
}

void ThiefForThirdCutScene_1::OPenFrontDoor() {
  UseShownDoors(Owner().FindInParents<ThirdCutScene>()->FrontDoor);
}

void OPenDoor::Open_Door() {
  door->Get<Animator>().SetTrigger("open");
}

void OPenDoor::Close_Door() {
  door->Get<Animator>().SetTrigger("close");
  // Elsewhere than in the SecondCutScene the door just closes.
  if (auto* chapter = Owner().Parent()->Find<SecondCutScene>()) chapter->MoneyIsGiven();
}

void SwitchAnimation::Animationswitch() {
  if (secondCutScene) secondCutScene->SendWife();
  if (thirdCutScene) thirdCutScene->SendWife();
  otherObject->SetActive(true);
  // This actor goes last, after the wife is sent and its replacement is shown.
  Owner().SetActive(false);
}

void MakeTheLightOff::OnTriggerEnter(Collider& /*other*/) {
  // Leaving the trigger does the same as entering, so nothing here turns the light back on.
  Refs().Homelight->SetActive(false);
  Refs().policeMan->SetActive(false);
}

void KidSitInCarAdjustment::OnStart() {
  if (Level().Currentcarnumber == kSportsCar) StartRoutine(PlayAjdustment());
}

Routine KidSitInCarAdjustment::PlayAjdustment() {
  constexpr float kStep = 0.02f;
  // Moves only towards smaller x and stops just beyond the goal: from 1.0 to 0.5 takes about 25
  // frames. A kid already below it stays put.
  while (Owner().LocalPosition().x >= FinalPos.x) {
    Owner().SetLocalPosition(Owner().LocalPosition() - kRight * kStep);
    co_await NextFrame();
  }
}

}  // namespace morvane
