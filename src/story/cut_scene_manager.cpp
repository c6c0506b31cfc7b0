#include "story/cut_scene_manager.h"

#include "core/level_manager.h"
#include "SERVICES"

namespace morvane {

void CutSceneManager::PlayFirstScene() {
  HideCutScene();
  Level().onSkipBtnClick();
  SendAnalyticsEvent("CutsceneVideo_Ignored");
}

void CutSceneManager::ShiftFirstScene() {
  HideCutScene();
}

void CutSceneManager::HideCutScene() {
  ADS_HIDE_BANNER;
}

}  // namespace morvane
