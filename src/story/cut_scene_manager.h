#pragma once

#include "platform/scene/component.h"

namespace morvane {

/// Runs the opening of a new game.
class CutSceneManager : public Component {
 public:
  /// Ends in LevelManager::onSkipBtnClick or OnVideoCutSceneEnd, which begin play.
  void PlayFirstScene();
  /// A continued game has no opening.
  void ShiftFirstScene();

 private:
  void HideCutScene();
};

}  // namespace morvane
