// The façade's rewarded videos: from a request, through loading and playing, to its one answer.

#include "core/level_manager.h"
#include "platform/ui/ui_text.h"
#include "services/ad_manager1.h"
#include "services/ads_respnse_handle.h"
#include "services/analytics.h"
#include "services/events.h"

namespace morvane {
namespace {

/// A video keeps interstitials away for this long.
constexpr int kVideoRespite = 30;
constexpr float kLoadPatience = 5;
/// A network may report the reward just after the video has closed.
constexpr float kLateRewardPatience = 0.5f;

}  // namespace

void AdsRespnseHandle::ListenToVideos() {
  AdManager1& adapter = *AdManager;
  adapter.OnRewardedAdLoadedCustomEvent.Add(*this, [this] { isRewardedAdLoaded_ = true; });
  adapter.OnRewardedAdFailedToLoadCustomEvent.Add(*this, [this] { isRewardedAdLoaded_ = false; });
  adapter.OnRewardedAdOpenCustomEvent.Add(*this, [this] { RewardedAdOpenEvent(); });
  adapter.OnRewardedAdFailedToShowCustomEvent.Add(*this, [this] { RewardedAdFailToShowEvent(); });
  adapter.OnRewardedAdClosedCustomEvent.Add(*this, [this] { RewardedAdCloseEvent(); });
  adapter.OnUserEarnedRewardCustomEvent.Add(*this, [this] { RewardedAdEarnRewardEvent(); });
}

void AdsRespnseHandle::ShowRewardedAd(VideoRequest request) {
  if (isAdCurrentlyShowing) {
    // The ad on the screen belongs to somebody else.
    if (request.onNoReward) request.onNoReward();
    return;
  }
  EndRequest(/*isPaid=*/false);
  request_ = std::move(request);
  if (!isRewardedAdLoaded_) return RetryVideo();

  events::Send(fmt::format("RAD_{}_BeforeAd", videoShowCount_));
  PlayVideo();
  nextAdShowTime += kVideoRespite;
  HoldEventAds(kVideoRespite);
}

void AdsRespnseHandle::RetryVideo() {
  StopRoutine(videoWait_);
  videoWait_ = StartRoutine(WaitForVideo());
}

// It counts real time, because the panel has no way out meanwhile and the game may stand still.
Routine AdsRespnseHandle::WaitForVideo() {
  ShowLoading(true);
  rvRetryPanel.root->SetActive(true);
  AdManager->LoadRewardedAd();
  co_await RealSeconds(kLoadPatience);
  if (!isRewardedAdLoaded_) co_return ShowLoading(false);
  rvRetryPanel.root->SetActive(false);
  PlayVideo();
}

void AdsRespnseHandle::ShowLoading(bool isLoading) {
  rvRetryPanel.message->text = isLoading ? "Ad is loading..." : "Ad is not available retry again";
  rvRetryPanel.spinner->SetEnabled(isLoading);
  rvRetryPanel.retryButton->SetActive(!isLoading);
  rvRetryPanel.closeButton->SetActive(!isLoading);
}

void AdsRespnseHandle::GiveUpVideo() {
  EndRequest(/*isPaid=*/false);
}

void AdsRespnseHandle::PlayVideo() {
  if (!AdManager->ShowRewardedAd()) RewardedAdFailToShowEvent();
}

void AdsRespnseHandle::RewardedAdOpenEvent() {
  isAdCurrentlyShowing = true;
  isRewardedAdLoaded_ = false;
  isRewardAdCompleted_ = false;
  isRewardAdClose_ = false;
  Analytics::IfPresent(&Analytics::RVShown);
}

void AdsRespnseHandle::RewardedAdFailToShowEvent() {
  isAdCurrentlyShowing = false;
  isRewardedAdLoaded_ = false;
  Log("Rewarded Ad fail to show");
  GiveUpVideo();
}

void AdsRespnseHandle::RewardedAdEarnRewardEvent() {
  isRewardAdCompleted_ = true;
  Analytics::IfPresent(&Analytics::RVCompleted);
  if (isRewardAdClose_) GiveRewardToUser();
}

void AdsRespnseHandle::RewardedAdCloseEvent() {
  isAdCurrentlyShowing = false;
  LevelManager::IfPresent(&LevelManager::UnMuteAllSounds);
  isRewardAdClose_ = true;
  AdManager->LoadRewardedAd();
  if (isRewardAdCompleted_) return GiveRewardToUser();
  videoWait_ = StartRoutine(GiveUpUnlessRewardFollows());
}

Routine AdsRespnseHandle::GiveUpUnlessRewardFollows() {
  co_await RealSeconds(kLateRewardPatience);
  GiveUpVideo();
}

void AdsRespnseHandle::GiveRewardToUser() {
  events::Send(fmt::format("RAD_{}_AfterAd", videoShowCount_++));
  EndRequest(/*isPaid=*/true);
}

void AdsRespnseHandle::EndRequest(bool isPaid) {
  StopRoutine(videoWait_);
  rvRetryPanel.root->SetActive(false);
  isRewardAdCompleted_ = false;
  isRewardAdClose_ = false;

  // Taken first, since the answer may ask for another video.
  const std::optional<VideoRequest> request = std::exchange(request_, std::nullopt);
  if (!request || !request->asker) return;
  const std::function<void()>& answer = isPaid ? request->onReward : request->onNoReward;
  if (answer) Guarded(request->asker.OrNull(), answer);
}

}  // namespace morvane
