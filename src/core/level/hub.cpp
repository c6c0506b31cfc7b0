/*
 * Shared switches that the other parts of LevelManager call: pausing, reporting sounds, showing
 * the controls for car or foot, closing panels and muting. Pausing and sound reports go out as
 * events, and both do nothing while no one listens. Which controls appear hangs on isPlayerInCar,
 * so that flag has to be right before ToggleUi or DecideContolesShow is called.
 */
#include <algorithm>

#include "core/level_manager.h"
#include "core/referance_manager.h"
#include "core/tags.h"
#include "loot/house_item_scan.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/kits/first_person/head_motion.h"
#include "platform/kits/first_person/walker.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_rect.h"

namespace morvane {
namespace {

/// Marks a sound that goes on while all others are muted.

}  // namespace

void LevelManager::CallTogglePause(bool value) {
  // With no listeners even isPaused keeps its old value.
  if (!TogglePause.HasListeners()) return;
  isPaused = value;
  GetFPSRigidBodyWalker().SetEnabled(!value);
  Refs().playerCamera->Owner().Get<HeadMotion>().SetEnabled(!value);
  Refs().playerArms->Get<Animator>().SetEnabled(!value);
  HoldCarMusic(value);
  // Listeners get the opposite of value: true means that play goes on.
  TogglePause.Raise(!value);
}

void LevelManager::CallSoundPlayed(Vec3 pos) {
  if (!SoundPlayed.HasListeners()) return;
  // One shared object carries the position of every sound, so a listener must read it during the
  // event; the next sound moves it.
  empty->SetPosition(pos);
  SoundPlayed.Raise(*empty);
}

void LevelManager::ToggleUi(bool value) {
  const ReferanceManager& refs = Refs();
  const bool showsOnFoot = value && !isPlayerInCar;
  refs.minimapParent->SetActive(value);
  refs.playerControles->SetActive(showsOnFoot);
  refs.crossHair->SetActive(showsOnFoot);
  // Alpha is set along with the active state because other methods change just one of the two, and
  // a crosshair left at 0 would stay invisible.
  refs.crossHair->Get<UiRect>().alpha = showsOnFoot ? 1 : 0;
  refs.WeaponCamera->SetEnabled(showsOnFoot);
}

void LevelManager::ClosePanelsOfPlay() {
  HouseItemScan::IfPresent(&HouseItemScan::PutAwayList);
  for (Object* panel : Refs().panels->Children()) panel->SetActive(false);
}

void LevelManager::DecideContolesShow() {
  // While the garage panel is open the controls stay as they are.
  if (isGaragePanelOpen) return;
  const ReferanceManager& refs = Refs();
  refs.CarControles->SetActive(isPlayerInCar);
  refs.playerControles->SetActive(!isPlayerInCar);
  if (!isPlayerInCar) refs.crossHair->Get<UiRect>().alpha = 1;
}

void LevelManager::decideContolesOnCreditsBack() {
  DecideContolesShow();
  if (!isGaragePanelOpen) ShowMap();
}

void LevelManager::MuteAllSounds() {
  for (AudioSource* source : World::Get().All<AudioSource>()) {
    if (source->Owner().HasTag(tags::kNeverMuted)) continue;
    source->mute = true;
    source->Pause();
  }
  for (AudioListener* listener : World::Get().All<AudioListener>()) {
    // Listeners outside the player's model are switched off, and UnMuteAllSounds turns them all on
    // again.
    listener->SetEnabled(listener->Owner().IsWithin(*Refs().playerCharactorModel));
  }
}

void LevelManager::UnMuteAllSounds() {
  // One that was muted may have been hidden since.
  for (AudioSource* source : World::Get().All<AudioSource>(Inactive::Include)) {
    source->mute = false;
    source->Unpause();
  }
  for (AudioListener* listener : World::Get().All<AudioListener>(Inactive::Include)) {
    listener->SetEnabled(true);
  }
}

void LevelManager::PlayClick() {
  Refs().btnClickSound->Play();
}

Walker& LevelManager::GetFPSRigidBodyWalker() const {
  return Refs().FPSplayer->Get<Walker>();
}

// Gives the position in houseIndexValue: with 4, 9 and 13 in the list, 9 gives 1. An unknown
// number gives 0, which is also the position of the first house.
int LevelManager::ConvertHouseNumberToIndex(int houseNumber) const {
  const std::vector<int>& houses = Refs().houseIndexValue;
  const auto found = std::ranges::find(houses, houseNumber);
  return found == houses.end() ? 0 : static_cast<int>(found - houses.begin());
}

void LevelManager::DestoyObject(Object& go) {
  constexpr float kBodiesLieFor = 180;
  // The body may be destroyed by other means before the delay ends, so the call holds a handle and
  // checks it instead of keeping a reference.
  CallLater("DestoyObject", kBodiesLieFor, [body = Handle<Object>(go)] {
    if (body) body->Destroy();
  });
}

}  // namespace morvane
