#pragma once

// What the actors of the family's scenes do on cue.

#include "platform/math.h"
#include "platform/scene/component.h"

namespace morvane {

class Door;
class SecondCutScene;
class ThirdCutScene;

/// The thief of the opening leaves home.
class openTheDoorOfThief : public Component {
 public:
  Handle<Object> thiefDoor;

  void openDoor();
  void closeDoor();
};

/// The thief of the opening gets into his car.
class ThiefOpeningCar : public Component {
 public:
  Handle<Door> carRontDoor;

  void OPenFrontDoor();
};

class ThiefWife : public Component {
 public:
  void StartWalking() { SetDoing(/*isWalking=*/true, /*isTalking=*/false); }
  void StartIdle() { SetDoing(/*isWalking=*/false, /*isTalking=*/false); }
  void StartTalking() { SetDoing(/*isWalking=*/false, /*isTalking=*/true); }
  void PickMoney();

 private:
  void SetDoing(bool isWalking, bool isTalking);
};

/// The thief of the move scene, who holds the car's doors for his family.
class ThiefForThirdCutScene_1 : public Component {
 public:
  void StartWalking();
  void StartIdle();
  void StartOpenDoor();
  /// These open a door that is shut, and shut one that is open.
  void OpenReerDoor();
  void OPenFrontDoor();
};

/// Works the old door. As a child of the SecondCutScene, it pays the medicine as the door closes.
class OPenDoor : public Component {
 public:
  Handle<Object> door;

  void Open_Door();
  void Close_Door();
};

/// Puts another actor in this one's place, and calls the wife to the door.
class SwitchAnimation : public Component {
 public:
  Handle<Object> otherObject;
  /// Either may be empty.
  Handle<SecondCutScene> secondCutScene;
  Handle<ThirdCutScene> thirdCutScene;

  void Animationswitch();
};

/// The family's doorstep, from which the police keep away.
class MakeTheLightOff : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override { OnTriggerEnter(other); }
};

/// In the sports car, which has two seats, the kid shuffles over to make room for his mother.
class KidSitInCarAdjustment : public Component {
 public:
  /// Only its x counts.
  Vec3 FinalPos;

  void OnStart() override;

 private:
  Routine PlayAjdustment();
};

}  // namespace morvane
