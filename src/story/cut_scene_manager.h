#pragma once

#include "platform/scene/component.h"

namespace morvane {

class VideoPlayer;

/// Runs the opening of a new game, ends the scenes at the old door, and keeps the wife and the kid
/// at the house in which they live.
class CutSceneManager : public Component {
 public:
  /// It sits on the opening's rig, and ends with it.
  Handle<VideoPlayer> firstCutSceneVideoPlayer;
  Handle<Object> cutSceneCineMAchine;
  /// The opening's two actors.
  Handle<Object> ThiefArgue;
  Handle<Object> Girlabuseing;
  /// Holds the skip button.
  Handle<Object> CutSceneCanvas;
  /// Its animator has the triggers "open" and "close".
  Handle<Object> doorOldThiefHouse;
  Handle<Object> kidisCringInNewHouse;
  Handle<Object> kidisCringInOldHouse;
  Handle<Object> GirlWackingTvAtNewHouse;
  Handle<Object> GirlWackingTvAtOldHouse;

  void OnStart() override;

  /// Ends in LevelManager::onSkipBtnClick or OnVideoCutSceneEnd, which begin play.
  void PlayFirstScene();
  /// The skip button.
  void ShiftFirstCutsceneCineMahcine();
  /// Clears the opening away, which is all that a continued game does with it.
  void ShiftFirstScene();
  void StopVideCoroutine();

  /// The ends of the hand-over, of a talk at the door, and of the move.
  void ShiftSecondScene();
  void ShiftSecondNoMoneyScene();
  void ShiftThirdScene();

  /// Places the wife and the kid, and shuts the old door.
  void CheckForDestory();
  void openDoor();
  void closeDoor();

 private:
  void HideCutScene();
  void ActiveSkipBtn();
  void PublicCheckForDestroy();
  Routine CutSceneVideoPlay();

  RoutineId _videoCutScene{};
};

}  // namespace morvane
