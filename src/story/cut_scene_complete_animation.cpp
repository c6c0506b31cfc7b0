/*
 * Plays the closing panel of a cut scene as a timed chain of springing tweens, then waits for its
 * button. The game's UI is hidden at the beginning and comes back only with the click, which leads
 * either home or back to the level.
 */
#include "story/cut_scene_complete_animation.h"

#include "core/effects/tweeners.h"
#include "core/game_manager.h"
#include "core/level_manager.h"
#include "core/scene_index.h"
#include "platform/animation/tween.h"
#include "platform/ui/control.h"

namespace morvane {
namespace {

// The values are the child indices of the panel and also index positios, so their order must match
// both.
enum Piece { kTitle, kFromLeft, kFromRight, kFirstLine, kButton, kSecondLine, kLastLine };

constexpr float kTitleAlone = 1;
constexpr float kTitleRises = 0.2f;
constexpr float kShortBeat = 0.3f;
constexpr float kLongBeat = 0.6f;
constexpr float kReadingTime = 2;

Tween Springing(std::optional<float> x, std::optional<float> y) {
  return {.x = x, .y = y, .time = 0.5f, .ease = Ease::OutBack, .isLocal = true};
}

}  // namespace

Routine CutSceneCompleteAnimation::PlayAnimation() {
  co_await NextFrame();
  const Object& panel = *cutSceneCompletePanel;
  const auto popIn = [&](Piece piece) { ScaleTo(panel.Child(piece), Springing(1, 1)); };
  const auto popOut = [&](Piece piece) { ScaleTo(panel.Child(piece), Springing(0, 0)); };

  Level().ToggleUi(false);
  popIn(kTitle);
  co_await Seconds(kTitleAlone);
  MoveTo(panel.Child(kTitle), Springing({}, positios[kTitle].y));
  co_await Seconds(kTitleRises);
  popIn(kFirstLine);
  // The beats are shorter than the half-second tween, so the pictures set off while the line is
  // still growing.
  co_await Seconds(kShortBeat);
  for (const Piece picture : {kFromLeft, kFromRight}) {
    MoveTo(panel.Child(picture), Springing(positios[picture].x, {}));
  }
  co_await Seconds(kReadingTime);
  popOut(kFirstLine);
  co_await Seconds(kShortBeat);
  popIn(kSecondLine);
  co_await Seconds(kReadingTime);
  popOut(kSecondLine);
  co_await Seconds(kShortBeat);
  popIn(kLastLine);
  co_await Seconds(kLongBeat);
  popIn(kButton);
  co_await Seconds(kLongBeat);

  Object& button = panel.Child(kButton);
  button.Add<ScaleBtnEffect>();
  // Connected only at the end, about 7.3 seconds after the title appears, so an earlier click does
  // not reach this handler.
  button.Get<Button>().clicked.Add(*this, [this] { OnCutSceneCompleteButtonClick(); });
}

void CutSceneCompleteAnimation::OnCutSceneCompleteButtonClick() {
  Level().ToggleUi(true);
  // A challenge goes to the home scene and leaves the panel up meanwhile.
  if (GameManager::Instance().isGameLoadByChalangeInApp) return Level().loadHomeScence();
  cutSceneCompletePanel->SetActive(false);
}

}  // namespace morvane
