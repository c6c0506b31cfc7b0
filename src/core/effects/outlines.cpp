/*
 * Ties mesh outlines to the level's text on the object: Outline switches both on and off together,
 * while OutlineLec only takes the text away when it is disabled.
 */
#include "core/effects/outlines.h"

#include "core/level_manager.h"

namespace morvane {

void Outline::OnEnable() {
  constexpr float kShownFor = 2;
  MeshOutline::OnEnable();
  LevelManager::IfPresent(&LevelManager::ToggleTextOnObject, Owner(), true);
  // While a switch-off is pending, lighting it again books no second one.
  if (!std::exchange(offOutline, true)) {
    CallLater("DisableOutLine", kShownFor, [this] { DisableOutLine(); });
  }
}

void Outline::OnDisable() {
  MeshOutline::OnDisable();
  LevelManager::IfPresent(&LevelManager::ToggleTextOnObject, Owner(), false);
}

void Outline::DisableOutLine() {
  SetEnabled(false);
  offOutline = false;
}

void OutlineLec::OnDisable() {
  MeshOutline::OnDisable();
  LevelManager::IfPresent(&LevelManager::ToggleTextOnObject, Owner(), false);
}

}  // namespace morvane
