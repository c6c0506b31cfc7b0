/*
 * Pays cash for watched videos and shows the progress on a bar of chests. A finished request leads
 * to Pay, which advances the step, stores it and pays before OpenChest plays the show. The stored
 * count is a running total; the step in memory is its remainder by kSteps.
 */
#include "services/rewarded_video.h"

#include "core/audio_manager.h"
#include "core/effects/spring.h"
#include "core/home_screen.h"
#include "platform/storage/preferences.h"
#include "platform/ui/control.h"
#include "platform/ui/ui_image.h"
#include "services/ads.h"

namespace morvane {
namespace {

constexpr std::string_view kCountKey = "RewardedVideoCount";
constexpr float kOpenScale = 1.5f;
constexpr float kDoneScale = 0.8f;

}  // namespace

void RewardedVideo::OnStart() {
  // A total of 8 resumes at step 2, with two chests done; a negative one counts as 0.
  revardVideoCount_ = std::max(0, Preferences::Get().Int(kCountKey)) % kSteps;
  if (revardVideoCount_ > 0) StartRoutine(FillBarTo(revardVideoCount_ - 1));
  SizeChests();
}

void RewardedVideo::ShowRewardedVideo() {
  PlayClickSound();
  ads::RequestRewardedVideo(*this, [this] { Pay(); });
}

// The step is counted with its payment, so that quitting during the show cannot repeat it.
void RewardedVideo::Pay() {
  // Takes the present step and moves on: step 5 pays 700 and leaves 0 for the next round.
  const int step = std::exchange(revardVideoCount_, (revardVideoCount_ + 1) % kSteps);
  Preferences::Get().Add(kCountKey, 1);
  Owner().Get<HomeScreen>().PayAndCountUp(CashAt(step));
  StartRoutine(OpenChest(step));
}

Routine RewardedVideo::OpenChest(int step) {
  // Both buttons stay off during the show, so no second video can start over it.
  Backbtn->SetActive(false);
  videoButton->interactable = false;
  if (step == 0) barFill->fillAmount = 0;
  co_await FillBarTo(step);
  if (step == kSteps - 1) barFill->fillAmount = 1;

  particles[step]->SetActive(true);
  SpringToScale(*Rewards[step], kOpenScale);
  co_await Seconds(2);
  // The opened chest shrinks to its done size. After the last one the count is 0 again, so all
  // return to full size.
  SizeChests();
  co_await Seconds(kSpringSeconds);

  particles[step]->SetActive(false);
  Backbtn->SetActive(true);
  videoButton->interactable = true;
}

Routine RewardedVideo::FillBarTo(int step) {
  constexpr float kFillPerFrame = 0.004f;
  // Ends just past the mark; a rise of 0.2 takes about 50 frames.
  while (barFill->fillAmount <= RewardVideoFill[step]) {
    barFill->fillAmount += kFillPerFrame;
    co_await NextFrame();
  }
}

void RewardedVideo::SizeChests() {
  for (int step = 0; step < kSteps; ++step) {
    SpringToScale(*Rewards[step], step < revardVideoCount_ ? kDoneScale : 1);
  }
}

}  // namespace morvane
