#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/singleton.h"

namespace morvane {

class AdManager1;
class UiText;

/// A feature's wish for a rewarded video. It lapses with the component that asked.
struct VideoRequest {
  Handle<Component> asker;
  std::function<void()> onReward;
  std::function<void()> onNoReward;
};

/// The façade behind services/ads.h. It paces interstitials, by a countdown (timer ads) and by a
/// cool-down between placements (event ads), and announces each with a panel that offers a paid
/// video instead. It sees one video request at a time through to its reward or its end.
class AdsRespnseHandle : public Singleton<AdsRespnseHandle> {
 public:
  /// What the pre-ad panel's video pays.
  static constexpr int kOfferCash = 500;

  /// Shown while a video that was asked for is not loaded.
  struct RetryPanel {
    Handle<Object> root;
    Handle<UiText> message;
    Handle<Component> spinner;
    Handle<Object> retryButton;
    Handle<Object> closeButton;
  };

  void OnCreate() override;

  void ShowMaxBannerAd();
  void HideMaxBannerAd();
  void ShowMaxMRecAd();
  void HideMaxMRecAd();

  /// The remote settings are in.
  void SetAdsData();
  /// Does nothing before the first tutorial is done.
  void StartInterruptiveAds();
  void ShowInterstitialAdWithTimeInterval(const std::string& placement);
  /// A request that is still waiting ends unpaid.
  void ShowRewardedAd(VideoRequest request);

  // The buttons of the pre-ad panel and of the retry panel.
  void OnClickIADClosePanel();
  void OnClickGetOfferBtn();
  void RetryVideo();
  void GiveUpVideo();

  Handle<AdManager1> AdManager;
  Handle<Object> interruptiveADPanel;
  RetryPanel rvRetryPanel;

  bool isTimeBaseAd = false;
  /// In seconds of game time: between timer ads, between event ads, and before the first event ad.
  int timeForAd = 0;
  int timeForEventAd = 0;
  int firstAdDelay = 0;
  /// The seconds left until the next timer ad.
  int nextAdShowTime = 0;
  /// The game time before which no event ad opens.
  double nextEventAdShowTime = 0;
  bool isAdCurrentlyShowing = false;

 private:
  Routine CountDown();
  void OpenPreAdPanel(bool isEventAd);
  void ClosePreAdPanel();
  void HoldEventAds(int seconds);
  int& InterstitialNumber() { return isIADEvent_ ? eventShowCount_ : timerShowCount_; }
  void SendInterstitialEvent(std::string_view moment);
  void InterstitialAdOpenEvent();
  void IntersititialAdCloseEvent();

  void ListenToVideos();
  Routine WaitForVideo();
  void ShowLoading(bool isLoading);
  void PlayVideo();
  void RewardedAdOpenEvent();
  void RewardedAdFailToShowEvent();
  void RewardedAdCloseEvent();
  void RewardedAdEarnRewardEvent();
  Routine GiveUpUnlessRewardFollows();
  void GiveRewardToUser();
  void EndRequest(bool isPaid);

  RoutineId countdown_{};
  std::string placement_;
  bool isIADEvent_ = false;
  bool isInterstitialAdLoaded_ = false;
  int eventShowCount_ = 1;
  int timerShowCount_ = 1;

  std::optional<VideoRequest> request_;
  /// Waits for the video to load, or for a late reward.
  RoutineId videoWait_{};
  bool isRewardedAdLoaded_ = false;
  /// The two halves of a paid video, which may come in either order.
  bool isRewardAdCompleted_ = false;
  bool isRewardAdClose_ = false;
  int videoShowCount_ = 1;
};

}  // namespace morvane
