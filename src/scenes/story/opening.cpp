/*
 * Prepares the opening scene and its Skip button, both hidden at first. The scene is kept as a
 * template that StageReel fills in when a reel is made from it, and the manager gets the handles
 * it needs to show, follow or skip it.
 */
#include "loot/door.h"
#include "platform/animation/video_player.h"
#include "scenes/screens/kit.h"
#include "scenes/story/cast.h"
#include "scenes/story/chapters.h"
#include "scenes/story/cinema.h"
#include "story/actors.h"
#include "story/cut_scene_manager.h"

namespace morvane {
namespace {

void StageReel(const Studio& studio, CutSceneManager& manager, Object& reel) {
  StagedScene scene(studio, reel, "opening");
  Object& thief = scene.Actor("thief");
  // Set anew for each reel, so the manager's handles point to the actors of the latest one.
  manager.ThiefArgue = thief;
  manager.Girlabuseing = scene.Actor("wife");

  auto& leaving = thief.Add<openTheDoorOfThief>();
  // Read when the reel is staged and not in AddOpening, so the door may be wired after AddOpening
  // has run.
  leaving.thiefDoor = manager.doorOldThiefHouse;
  auto& gettingIn = thief.Add<ThiefOpeningCar>();
  gettingIn.carRontDoor = scene.Actor("car").FindDescendant(kDriversDoor)->Get<Door>();

  scene.Cue("openDoor", Call(leaving, &openTheDoorOfThief::openDoor));
  scene.Cue("closeDoor", Call(leaving, &openTheDoorOfThief::closeDoor));
  scene.Cue("OPenFrontDoor", Call(gettingIn, &ThiefOpeningCar::OPenFrontDoor));
  scene.Cue("clearRoom", Hide(*manager.kidisCringInOldHouse));
  scene.Cue("showLogo", Call(studio.cinema, &Cinema::ShowLogo));
  scene.Direct();
}

}  // namespace

void AddOpening(const City& city, const Studio& studio) {
  CutSceneManager& manager = *city.refs.cutSceceManager;
  Object& rig = manager.Owner().AddChild("cutSceneCineMAchine");
  rig.SetActive(false);
  manager.cutSceneCineMAchine = rig;
  // The lambda runs after this function has returned, so it holds its own copy of studio. The
  // manager is held by reference and must outlive the template.
  manager.firstCutSceneVideoPlayer = rig.Add<VideoPlayer>(
      Template("opening", [studio, &manager](Object& reel) { StageReel(studio, manager, reel); }));

  Object& canvas = AddRect(studio.cinema.Owner(), "CutSceneCanvas");
  canvas.SetActive(false);
  manager.CutSceneCanvas = canvas;
  AddButton(canvas, "skipOpeningBtn", At(anchor::kTopRight, {-24, -8}, {170, 58}),
            {.label = "Skip",
             .icon = "arrow_right",
             .keys = {Key::Space, Key::Escape},
             .onClick = Call(manager, &CutSceneManager::ShiftFirstCutsceneCineMahcine)});
}

}  // namespace morvane
