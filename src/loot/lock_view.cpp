/*
 * Swaps the player's view for a lock's close-up and back. Opening binds the shared buttons to the
 * caller's actions and shows the start button, which the first progress report replaces with the
 * bar. Closing undoes the view change and hides both buttons, so each opening needs its close.
 */
#include "loot/lock_view.h"

#include "core/referance_manager.h"
#include "core/view_distance.h"
#include "platform/render/camera.h"
#include "platform/ui/control.h"
#include "platform/ui/ui_image.h"

namespace morvane {
namespace {

void SetCloseUp(Camera& camera, bool isShown) {
  const ReferanceManager& refs = Refs();
  camera.SetEnabled(isShown);
  refs.playerControles->SetActive(!isShown);
  refs.minimapParent->SetActive(!isShown);
  refs.crossHair->Get<UiImage>().SetEnabled(!isShown);
}

// Clears first, because the same buttons serve every opening and a tap would otherwise also run
// the previous action.
void Rebind(const Object& button, std::function<void()> action) {
  Event<>& clicked = button.Get<Button>().clicked;
  clicked.Clear();
  clicked.Add(std::move(action));
}

void ShowStartButton(bool isShown) {
  Refs().openLock->Child(0).SetActive(isShown);
  Refs().lockProgress->Owner().Parent()->SetActive(!isShown);
}

}  // namespace

void ShowCloseUp(Camera& camera) {
  ShortenViewDistance();
  SetCloseUp(camera, true);
}

void HideCloseUp(Camera& camera) {
  RestoreViewDistance();
  SetCloseUp(camera, false);
}

void OpenLockView(Camera& camera, std::function<void()> start, std::function<void()> leave) {
  const ReferanceManager& refs = Refs();
  ShowCloseUp(camera);
  // Copied here and moved only below, since the button and its child both need it.
  Rebind(*refs.openLock, start);
  Rebind(refs.openLock->Child(0), std::move(start));
  Rebind(*refs.ExitopenLock, std::move(leave));
  ShowStartButton(true);
  refs.openLock->SetActive(true);
  refs.ExitopenLock->SetActive(true);
}

void CloseLockView(Camera& camera) {
  HideCloseUp(camera);
  Refs().openLock->SetActive(false);
  Refs().ExitopenLock->SetActive(false);
}

void ShowLockProgress(float share) {
  ShowStartButton(false);
  Refs().lockProgress->fillAmount = share;
}

}  // namespace morvane
