// Banners, rectangles and the pacing of interstitials. The videos are in ads_respnse_videos.cpp.

#include "services/ads_respnse_handle.h"

#include "core/home_screen.h"
#include "core/level_manager.h"
#include "platform/scene/clock.h"
#include "platform/storage/preferences.h"
#include "services/ad_manager1.h"
#include "services/analytics.h"
#include "services/events.h"

namespace morvane {
namespace {

/// An event ad puts the next timer ad off by this long.
constexpr int kEventAdRespite = 15;

// The scene may have changed while the video played.
void PayOffer() {
  HomeScreen::IfPresent(&HomeScreen::PayAndCountUp, AdsRespnseHandle::kOfferCash);
  LevelManager::IfPresent(&LevelManager::callCorotineOfMoneyAnimation,
                          AdsRespnseHandle::kOfferCash);
}

}  // namespace

void AdsRespnseHandle::OnCreate() {
  AdManager1& adapter = *AdManager;
  // This flag decides whether a placement opens the panel or only asks for a load.
  adapter.OnInterstitialAdLoadedCustomEvent.Add(*this, [this] { isInterstitialAdLoaded_ = true; });
  adapter.OnInterstitialAdFailedToLoadCustomEvent.Add(*this,
                                                      [this] { isInterstitialAdLoaded_ = false; });
  adapter.OnInterstitialAdOpenCustomEvent.Add(*this, [this] { InterstitialAdOpenEvent(); });
  adapter.OnInterstitialAdCloseCustomEvent.Add(*this, [this] { IntersititialAdCloseEvent(); });
  ListenToVideos();
}

void AdsRespnseHandle::ShowMaxBannerAd() {
  AdManager->ToggleBannerState(true);
}

void AdsRespnseHandle::HideMaxBannerAd() {
  AdManager->ToggleBannerState(false);
}

void AdsRespnseHandle::ShowMaxMRecAd() {
  AdManager->ToggleMRecAdState(true);
}

void AdsRespnseHandle::HideMaxMRecAd() {
  AdManager->ToggleMRecAdState(false);
}

void AdsRespnseHandle::SetAdsData() {
  if (AdManager->isSdkInitialized) events::Send("MAX_SDK_Initialized");
  // Set before the countdown starts, because at the initial 0 its first pass would open a panel at
  // once.
  nextAdShowTime = timeForAd;
  StartInterruptiveAds();
}

void AdsRespnseHandle::StartInterruptiveAds() {
  if (Preferences::Get().Int("isTotorialViewed") != 1) return;
  HoldEventAds(firstAdDelay);
  // A second countdown beside a running one would take two seconds off for each that passes.
  if (isTimeBaseAd && !IsRoutineRunning(countdown_)) countdown_ = StartRoutine(CountDown());
}

Routine AdsRespnseHandle::CountDown() {
  while (isTimeBaseAd) {
    if (nextAdShowTime > 0) {
      --nextAdShowTime;
      co_await Seconds(1);
      continue;
    }
    placement_ = "IntruptiveAd";
    OpenPreAdPanel(/*isEventAd=*/false);
    // The count is still 0 here, so going on at once would open the panel again and again. Closing
    // the panel refills the count first, and then hides it.
    do {
      co_await Seconds(0.1f);
    } while (interruptiveADPanel->IsActive());
  }
}

void AdsRespnseHandle::ShowInterstitialAdWithTimeInterval(const std::string& placement) {
  placement_ = placement;
  // This placement passes without an ad. The load can only serve a later one.
  if (!isInterstitialAdLoaded_) return AdManager->LoadInterstitial();
  if (!HasCome(nextEventAdShowTime, Clock::Get().Time())) return;
  // With 3 seconds left the count becomes 18, which puts the timer ad off while this panel stays
  // open. Closing the panel then sets the count to timeForAd.
  nextAdShowTime += kEventAdRespite;
  OpenPreAdPanel(/*isEventAd=*/true);
}

void AdsRespnseHandle::OpenPreAdPanel(bool isEventAd) {
  // Remembered until the ad closes, since it picks the counter and the ending of the event names.
  isIADEvent_ = isEventAd;
  interruptiveADPanel->SetActive(true);
  Analytics::IfPresent(&Analytics::InterstitialShowPoint, placement_);
  events::RVSeen("IADOffers", "Cash");
}

void AdsRespnseHandle::OnClickIADClosePanel() {
  if (isInterstitialAdLoaded_) Analytics::IfPresent(&Analytics::InterstitialAvailable);
  SendInterstitialEvent("Before");
  AdManager->ShowInterstitialAd();
  ClosePreAdPanel();
}

void AdsRespnseHandle::OnClickGetOfferBtn() {
  ShowRewardedAd({.asker = *this, .onReward = PayOffer});
  events::Send("IAD_Panel_RV_Option");
  // Comes last, so the full intervals set here replace the respite that a video started above has
  // just set.
  ClosePreAdPanel();
}

void AdsRespnseHandle::ClosePreAdPanel() {
  nextAdShowTime = timeForAd;
  HoldEventAds(timeForEventAd);
  interruptiveADPanel->SetActive(false);
}

void AdsRespnseHandle::HoldEventAds(int seconds) {
  // Replaces the earlier hold, even one that would have ended later. At game time 100, a hold of
  // 30 ends at 130.
  nextEventAdShowTime = Clock::Get().Time() + seconds;
}

void AdsRespnseHandle::SendInterstitialEvent(std::string_view moment) {
  // The first event ad sends IAD_1_BeforeEventAd and IAD_1_AfterEventAd. Timer ads have their own
  // count, also from 1.
  events::Send(fmt::format("IAD_{}_{}{}", InterstitialNumber(), moment,
                           isIADEvent_ ? "EventAd" : "IntruptiveAd"));
}

void AdsRespnseHandle::InterstitialAdOpenEvent() {
  isAdCurrentlyShowing = true;
  isInterstitialAdLoaded_ = false;
  interruptiveADPanel->SetActive(false);
}

void AdsRespnseHandle::IntersititialAdCloseEvent() {
  isAdCurrentlyShowing = false;
  interruptiveADPanel->SetActive(false);
  SendInterstitialEvent("After");
  // Raised only after the "After" event, so that both events of one ad carry the same number.
  ++InterstitialNumber();
  Analytics::IfPresent(&Analytics::InterstitialCompleted);
  placement_.clear();
}

}  // namespace morvane
