/*
 * Starts a new game with its opening video, or passes straight on to play, and later tidies up
 * after the scenes at the old house. PlayFirstScene starts the video and a routine that waits for
 * its end. The video's end and the skip button both go through ShiftFirstScene, which hides and
 * destroys the opening and books a placing of the wife and the kid. ShiftThirdScene places them
 * too, at the end of the move. The placing follows isFamilyMovedToNewHouse, so that flag has to be
 * right before CheckForDestory runs.
 */
#include "story/cut_scene_manager.h"

#include "core/game_manager.h"
#include "core/level_manager.h"
#include "core/referance_manager.h"
#include "core/view_distance.h"
#include "platform/animation/animator.h"
#include "platform/animation/video_player.h"
#include "services/ads.h"
#include "services/events.h"

namespace morvane {
namespace {

constexpr float kSkipAfter = 8;
constexpr float kTimeToStart = 1;
constexpr float kPlaceFamilyAfter = 10;

constexpr Vec3 kCarAfterMove{-178.1201f, 6.3f, -431.4901f};
constexpr float kCarHeadingAfterMove = -180;
constexpr Vec3 kPlayerAfterMove{-168.1516f, 7.467f, -433.47f};
constexpr float kPlayerHeadingAfterMove = 91.24f;

void DestroyAll(std::initializer_list<Handle<Object>> objects) {
  for (const Handle<Object> object : objects) {
    if (object) object->Destroy();
  }
}

}  // namespace

void CutSceneManager::OnStart() {
  if (firstCutSceneVideoPlayer) firstCutSceneVideoPlayer->Prepare();
}

void CutSceneManager::PlayFirstScene() {
  if (!GameManager::Instance().showStartingCutscene) {
    HideCutScene();
    Level().onSkipBtnClick();
    return events::Send("CutsceneVideo_Ignored");
  }
  ShortenViewDistance();
  Refs().mniMap->SetActive(false);
  GirlWackingTvAtOldHouse->SetActive(false);
  cutSceneCineMAchine->SetActive(true);
  firstCutSceneVideoPlayer->Play();
  _videoCutScene = StartRoutine(CutSceneVideoPlay());
  events::Send("CutsceneVideo_Played");
  CallLater("ActiveSkipBtn", kSkipAfter, [this] { ActiveSkipBtn(); });
}

Routine CutSceneManager::CutSceneVideoPlay() {
  // This wait comes first because IsPlaying may still be false just after Play, and the opening
  // would then end at once.
  co_await Seconds(kTimeToStart);
  co_await Until([this] { return !firstCutSceneVideoPlayer->IsPlaying(); });
  ShiftFirstScene();
  Level().OnVideoCutSceneEnd();
}

void CutSceneManager::StopVideCoroutine() {
  StopRoutine(std::exchange(_videoCutScene, {}));
}

void CutSceneManager::ActiveSkipBtn() {
  CutSceneCanvas->SetActive(true);
  Refs().mniMap->SetActive(true);
}

void CutSceneManager::ShiftFirstCutsceneCineMahcine() {
  ShiftFirstScene();
  Level().onSkipBtnClick();
}

void CutSceneManager::ShiftFirstScene() {
  // Hiding comes before destroying, since HideCutScene still needs the rig and its player.
  HideCutScene();
  DestroyAll({Girlabuseing, ThiefArgue, cutSceneCineMAchine});
  PublicCheckForDestroy();
}

void CutSceneManager::HideCutScene() {
  // ShiftFirstScene destroys the rig, and the video player goes with it, so a later call has to
  // stop here before it reaches the player.
  if (!cutSceneCineMAchine) return;
  ads::HideBanner();
  firstCutSceneVideoPlayer->Stop();
  cutSceneCineMAchine->SetActive(false);
  // If the opening ends before the eight seconds are up, the pending call would otherwise bring up
  // the skip button during play.
  CancelCalls("ActiveSkipBtn");
  CutSceneCanvas->SetActive(false);
}

void CutSceneManager::ShiftSecondScene() {
  CutSceneCanvas->SetActive(false);
  ShiftSecondNoMoneyScene();
}

void CutSceneManager::ShiftSecondNoMoneyScene() {
  Level().ToggleUi(true);
  GirlWackingTvAtOldHouse->SetActive(true);
}

void CutSceneManager::ShiftThirdScene() {
  LevelManager& level = Level();
  ReferanceManager& refs = Refs();
  level.thirdCutSceneRunning = false;
  refs.cars.at(level.Currentcarnumber)->SetPose(kCarAfterMove, FromYaw(kCarHeadingAfterMove));
  refs.FPSplayer->SetPose(kPlayerAfterMove, FromYaw(kPlayerHeadingAfterMove));
  // Set before CheckForDestory, which would otherwise wake the wife at the old house again and
  // leave the new one empty.
  refs.family.isFamilyMovedToNewHouse = true;
  refs.ShowCars(true);
  level.ToggleUi(true);
  CheckForDestory();
  events::Send("Story_Family_Shifted");
}

void CutSceneManager::PublicCheckForDestroy() {
  CallLater("CheckForDestory", kPlaceFamilyAfter, [this] { CheckForDestory(); });
}

void CutSceneManager::CheckForDestory() {
  // Shut at once, whatever a scene has left it doing.
  Animator& door = doorOldThiefHouse->Get<Animator>();
  door.Reset();
  door.ApplyPose();
  const bool hasMoved = Refs().family.isFamilyMovedToNewHouse;
  // The kid at the old house stays as the scenes left him: the opening takes him out of the room.
  if (hasMoved) {
    DestroyAll({GirlWackingTvAtOldHouse, kidisCringInOldHouse});
  } else {
    GirlWackingTvAtOldHouse->SetActive(true);
  }
  GirlWackingTvAtNewHouse->SetActive(hasMoved);
  kidisCringInNewHouse->SetActive(hasMoved);
  closeDoor();
}

void CutSceneManager::openDoor() {
  doorOldThiefHouse->Get<Animator>().SetTrigger("open");
}

void CutSceneManager::closeDoor() {
  doorOldThiefHouse->Get<Animator>().SetTrigger("close");
}

}  // namespace morvane
