#pragma once

// The two chapters at the family's old house, and the door that chooses between them. The chapters
// stand below the CutSceneManager.

#include <vector>

#include "platform/kits/first_person/usable.h"
#include "story/dialog_box.h"

namespace morvane {

class UiImage;

// The tags of a family prompt's two buttons.
inline constexpr std::string_view kOkTag = "Ok";
inline constexpr std::string_view kNoTag = "No";

/// The medicine chapter: asks the player for money as he drives off from the pawn shop, and meets
/// him at the door. Child 0 is the hand-over scene, child 1 the scene of the talks.
class SecondCutScene : public Component {
 public:
  static constexpr int kMedicineMoney = 10000;

  Handle<DiaLogs> ShotDialog;
  std::vector<Dialog> talkWhenNoMoney;
  std::vector<Dialog> talkWhenNoHouseBaught;
  std::vector<Dialog> talkWhenKidDie;
  /// The seconds a character with which each talk is typed.
  float timeSpeedNoMoney = 0.61f;
  float timeSpeedNoHouse = 0.61f;
  float timeSpeedKidDie = 0.61f;
  /// Cleared when a scene starts.
  std::vector<Handle<UiImage>> panels;
  /// The prompt.
  Handle<Object> secondCutSceneDialog;

  void OpenTheifOldDoor();
  /// The hand-over's door has closed.
  void MoneyIsGiven();
  /// He has knocked: the scene, which waits, goes on in a moment.
  void SendWife();

  void OnStart() override;
  void OnDisable() override;

 private:
  void CheckForMoneyCompletion();
  Routine PromptInCar();
  void OkBtnClick();
  void NoBtnClick();
  void ShowInstructionAgian();
  void StartTalk(const std::vector<Dialog>& talk, float interval);
  void CallGameOver();
  void ToggleWife();

  /// The scene that plays is the hand-over.
  bool secondCutSceneMain = false;
  RoutineId prompt_{};
};

/// The move to the new house. Child 0 is its scene.
class ThirdCutScene : public Component {
 public:
  /// By car number: the copies of his car at the old house, on the way and at the new house.
  std::vector<Handle<Object>> cars;
  std::vector<Handle<Object>> carsCenter;
  std::vector<Handle<Object>> carsHouse;
  std::vector<Handle<Object>> ReerDoor;
  std::vector<Handle<Object>> FrontDoor;

  void OpenTheifOldDoor();
  /// He has knocked: the scene, which waits, goes on in a moment.
  void SendWife();

  void OnStart() override;

 private:
  void OkBtnClick();
  void NoBtnClick();
  void ToggleWife();
};

/// The old house's front door.
class thiefOldDoor : public Component, public Usable {
 public:
  Handle<SecondCutScene> secondCutScene;
  Handle<morvane::ThirdCutScene> ThirdCutScene;

  void PickUpItem() override;
  std::string_view UsePicture() const override { return kDoorPicture; }
  /// These play the sound source of its object, and of that object's parent.
  void DoorOpenSound();
  void DoorCloseSound();
};

}  // namespace morvane
