#include "story/cut_scene_manager.h"

#include "core/level_manager.h"
#include "services/ads.h"
#include "services/events.h"

namespace morvane {

void CutSceneManager::PlayFirstScene() {
  HideCutScene();
  Level().onSkipBtnClick();
  events::Send("CutsceneVideo_Ignored");
}

void CutSceneManager::ShiftFirstScene() {
  HideCutScene();
}

void CutSceneManager::HideCutScene() {
  ads::HideBanner();
}

}  // namespace morvane
