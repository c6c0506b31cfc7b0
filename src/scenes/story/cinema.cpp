/*
 * Decides each frame who has the screen. Present registers a timeline with its stage, and from
 * then on the pass after each frame switches the stage on or off by the timeline's state. When the
 * first stage appears or the last one goes, TakeScreen swaps the HUD, bars and street life. The
 * same pass moves the curtain towards black or clear, as FadeIn or FadeOut last chose.
 */
#include "scenes/story/cinema.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/effects/street_sound.h"
#include "core/level_manager.h"
#include "core/referance_manager.h"
#include "platform/animation/timeline.h"
#include "platform/scene/clock.h"
#include "platform/scene/world.h"
#include "scenes/screens/kit.h"
#include "services/ads_respnse_handle.h"

namespace morvane {
namespace {

constexpr int kCanvasOrder = 15;
constexpr float kBarHeight = 72;
constexpr float kFadeSeconds = 0.5f;
constexpr float kLeastReadingTime = 1.4f;
constexpr float kReadingTimePerLetter = 0.05f;

// Both arguments are taken by value, because the routine goes on after the call that started it
// has returned.
Routine Resume(Handle<Timeline> timeline, std::function<bool()> when) {
  co_await Until(std::move(when));
  timeline->Play();
}

/// Keeps the next timer ad from falling due until a little after the scene.
void PutOffTimerAd() {
  constexpr int kRespiteSeconds = 5;
  if (const Handle<AdsRespnseHandle> ads = AdsRespnseHandle::Instance()) {
    // Raises only: a wait of 2 becomes 5, a wait of 30 stays. Repeated on every frame with a stage
    // shown, so the respite counts from the scene's end.
    ads->nextAdShowTime = std::max(ads->nextAdShowTime, kRespiteSeconds);
  }
}

}  // namespace

Cinema& Cinema::Create() {
  Object& canvas = CreateCanvas("cinema", kCanvasOrder);
  auto& cinema = canvas.Add<Cinema>();
  // Added before the letterbox, so that bars, subtitles and logo lie over the black.
  cinema.curtain_ = AddPlate(canvas, "curtain", Fill(), {.face = {kWhite}});
  cinema.curtain_->color = kClear;
  cinema.curtain_->SetEnabled(false);

  Object& frame = AddRect(canvas, "letterbox");
  frame.Get<UiRect>().blocksTouches = true;
  frame.Add<FreesPointer>();
  frame.SetActive(false);
  cinema.frame_ = frame;
  AddPlate(frame, "topBar", AlongTop(0, kBarHeight), {.face = {kBlack}});
  AddPlate(frame, "bottomBar", AlongBottom(0, kBarHeight), {.face = {kBlack}});
  cinema.subtitle_ =
      AddLabel(frame, "", AlongBottom(0, kBarHeight, 40), {.font = "body", .size = 28});
  cinema.logo_ = AddPicture(frame, "logo", Centered({640, 260}, {0, 110})).Owner();
  cinema.logo_->Add<PopIn>();
  cinema.logo_->SetActive(false);
  return cinema;
}

void Cinema::Present(Timeline& timeline, Object& stage) {
  stage.SetActive(false);
  showings_.push_back({timeline, stage});
}

void Cinema::Hold(Timeline& timeline, std::function<bool()> until) {
  timeline.Pause();
  StartRoutine(Resume(timeline, std::move(until)));
}

// Jumps to full black and clears from there, while FadeOut darkens from whatever the curtain shows
// now.
void Cinema::FadeIn() {
  curtain_->color = kBlack;
  isFadingOut_ = false;
}

void Cinema::Say(const std::string& speaker, const std::string& text) {
  subtitle_->text =
      speaker.empty() ? text : fmt::format("<color=#FFE14D>{}:</color> {}", speaker, text);
  // A clear still pending from the previous line would wipe this one too early. A text of 20
  // letters stays for 1.4 + 20 * 0.05 = 2.4 seconds; the speaker's name is not counted.
  CancelCalls("ClearSubtitle");
  const float seconds = kLeastReadingTime + kReadingTimePerLetter * static_cast<float>(text.size());
  CallLater("ClearSubtitle", seconds, [this] { subtitle_->text.clear(); });
}

void Cinema::ShowLogo() {
  logo_->SetActive(true);
}

void Cinema::OnAfterFrame() {
  // The loop below follows each timeline, so entries whose timeline is gone must be dropped first.
  std::erase_if(showings_, [](const Showing& showing) { return !showing.timeline; });
  bool isAnyShown = false;
  for (const auto& [timeline, stage] : showings_) {
    stage->SetActive(!timeline->IsStopped());
    isAnyShown |= stage->IsActiveInWorld();
  }
  // The frame's own active flag remembers who has the screen, so TakeScreen runs once per change
  // and not on every frame.
  if (isAnyShown != frame_->IsActive()) TakeScreen(isAnyShown);
  if (isAnyShown) PutOffTimerAd();

  // In real time, so that a line which stops the game does not leave it half dark.
  const float step = Clock::Get().RealDelta() / kFadeSeconds;
  float& darkness = curtain_->color.a;
  darkness = std::clamp(darkness + (isFadingOut_ ? step : -step), 0.0f, 1.0f);
  curtain_->SetEnabled(darkness > 0);
}

void Cinema::TakeScreen(bool isTaken) {
  LevelManager& level = Level();
  FadeIn();
  frame_->SetActive(isTaken);
  logo_->SetActive(false);
  // Not the banner's canvas, since it moves between two.
  for (const Object* shown : {Refs().ui.OrNull(), Refs().InstructionPannel.OrNull()}) {
    shown->Get<UiRect>().alpha = isTaken ? 0 : 1;
  }
  for (StreetSound* street : World::Get().All<StreetSound>(Inactive::Include)) {
    street->isSceneShown = isTaken;
  }
  if (isTaken) return level.ShowStreetLife(false);
  subtitle_->text.clear();
  const bool isGuided = level.isTotorialAisRuuning || level.isTotorialBisRuuning;
  // Indoors or during a tutorial the streets stay empty after the scene.
  if (!level.isplayerInHouse && !isGuided) level.ShowStreetLife(true);
}

}  // namespace morvane
