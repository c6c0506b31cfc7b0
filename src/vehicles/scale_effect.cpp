/*
 * Grows and shrinks a panel by tweens, hiding the minimap and crosshair as it opens.
 */
#include "vehicles/scale_effect.h"

#include "core/referance_manager.h"
#include "platform/ui/ui_rect.h"

namespace morvane {
namespace {

void ShowHud(bool isShown) {
  Refs().minimapParent->SetActive(isShown);
  // The crosshair only turns transparent; its object stays active.
  Refs().crossHair->Get<UiRect>().alpha = isShown ? 1 : 0;
}

}  // namespace

void CoustomScaleEffect::OnEnable() {
  // Each activation starts small, so ScaleUp has something to grow from.
  Owner().SetLocalScale(minScaleDown);
}

void CoustomScaleEffect::ScaleUp() {
  ScaleTo(Owner(), {.to = maxScaleUp, .time = upTime, .ease = easeType});
  ShowHud(false);
}

void CoustomScaleEffect::ScaleDown(bool uiEffect) {
  ScaleTo(Owner(), {.to = minScaleDown, .time = downTime, .ease = easeType});
  if (uiEffect) ShowHud(true);
}

}  // namespace morvane
