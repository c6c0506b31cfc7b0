/*
 * Forwards the game's ad requests to the one AdsRespnseHandle, if it exists at that moment.
 * Nothing is queued here, so a request made without it is lost.
 */
#include "services/ads.h"

#include "platform/log.h"
#include "services/ads_respnse_handle.h"

namespace morvane::ads {

using Facade = AdsRespnseHandle;

void ShowBanner() {
  Facade::IfPresent(&Facade::ShowMaxBannerAd);
}

void HideBanner() {
  Facade::IfPresent(&Facade::HideMaxBannerAd);
}

void ShowRectangle() {
  Facade::IfPresent(&Facade::ShowMaxMRecAd);
}

void HideRectangle() {
  Facade::IfPresent(&Facade::HideMaxMRecAd);
}

void RequestInterstitial(const std::string& placement) {
  Facade::IfPresent(&Facade::ShowInterstitialAdWithTimeInterval, placement);
}

void StartTimerAds() {
  Facade::IfPresent(&Facade::StartInterruptiveAds);
}

void RequestRewardedVideo(Component& asker, std::function<void()> onReward,
                          std::function<void()> onNoReward) {
  if (const Handle<Facade> facade = Facade::Instance()) {
    return facade->ShowRewardedAd({asker, std::move(onReward), std::move(onNoReward)});
  }
  Log("QX--AdManager missing in hierarchy");
  // The asker still gets its answer without a façade, and here it comes before this call returns.
  if (onNoReward) onNoReward();
}

}  // namespace morvane::ads
