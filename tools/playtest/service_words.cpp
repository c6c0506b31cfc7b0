// Analytics events, and the ad network's moods.

#include "platform/device/analytics_service.h"
#include "platform/device/local_ad_network.h"
#include "playtest/commands.h"
#include "services/ad_manager1.h"
#include "services/ads_respnse_handle.h"

namespace morvane::playtest {
namespace {

Check ParseEventCheck(Words& words) {
  return [name = words.Take()] { return AnalyticsService::Get().TimesSent(name) > 0; };
}

/// Timer ads are off, and the network has no interstitial for an event ad.
void StopInterstitials() {
  AdsRespnseHandle& ads = *AdsRespnseHandle::Instance();
  ads.isTimeBaseAd = false;
  ads.Owner().Get<LocalAdNetwork>().quirks.failsToLoad.insert(AdFormat::Interstitial);
  ads.AdManager->LoadInterstitial();
}

}  // namespace

void AddServiceWords(Vocabulary& vocabulary) {
  vocabulary.checks["event"] = ParseEventCheck;
  vocabulary.stagings["no_interstitials"] = [](Session& session, Words&) {
    session.afterLaunch = StopInterstitials;
    StopInterstitials();
  };
}

}  // namespace morvane::playtest
