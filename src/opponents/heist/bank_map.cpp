/*
 * Pages through the blueprint's steps and makes the marks of the current one pulse. ShowStep sets
 * stepCount, which the endless Glow routine reads afresh on each turn, so the pulse follows the
 * page without a restart.
 */
#include "opponents/heist/bank_map.h"

#include "core/level_manager.h"
#include "core/referance_manager.h"
#include "loot/devices.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"

namespace morvane {
namespace {

void ShowHud(bool isShown) {
  Refs().minimapParent->SetActive(isShown);
  Refs().crossHair->Get<UiRect>().alpha = isShown ? 1 : 0;
}

}  // namespace

void BnakMap::OnEnable() {
  if (!OwnsDevice(devices::kBankMap)) return Owner().SetActive(false);
  ShowStep(0);
  StartRoutine(Glow());
  ShowHud(false);
}

void BnakMap::closeBtnClick() {
  ShowHud(true);
  Owner().SetActive(false);
}

void BnakMap::ShowStep(int step) {
  const int totalSteps = static_cast<int>(Steps.size());
  // Steps must not be empty. With five steps, -1 becomes 4 and 5 becomes 0.
  stepCount = (step + totalSteps) % totalSteps;
  for (int index = 0; index < totalSteps; ++index) {
    for (const Handle<UiImage> image : Steps[index].images) {
      // An image listed under two steps would take its state from the later one, so each belongs
      // to a single step.
      image->Owner().SetActive(index == stepCount);
    }
  }
  infoText->text = Steps[stepCount].info;
  mapIcon->SetActive(Steps[stepCount].useMapLocation);
}

Routine BnakMap::Glow() {
  constexpr float kStep = 0.1f;
  constexpr float kStepSeconds = 0.1f;
  float direction = 1;
  for (float value = 0;; value += direction * kStep) {
    // With a maximum of 0.7 the alpha climbs for about 0.7 seconds and falls for as long.
    if (value >= glowMaxValue) direction = -1;
    if (value <= 0) direction = 1;
    for (const Handle<UiImage> image : Steps[stepCount].images) image->color = {Vec3(color), value};
    co_await Seconds(kStepSeconds);
  }
}

void BlueprintOpener::OnEnable() {
  if (Level().isWeaponHold) Unfold();
}

void BlueprintOpener::Unfold() {
  if (IsRunning()) blueprint->SetActive(true);
}

}  // namespace morvane
