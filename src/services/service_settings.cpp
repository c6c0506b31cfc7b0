/*
 * Reads services.json into one plain structure, section by section. Web addresses go through
 * ReadAddress, which checks their form; ad unit ids, times and switches are only converted to
 * their types.
 */
#include "services/service_settings.h"

#include "platform/net/network.h"
#include "platform/storage/data_file.h"

namespace morvane {
namespace {

std::string ReadAddress(const DataNode& node) {
  const auto address = node.As<std::string>();
  // Empty must pass, as it is the way to switch a feature off; other text has to be a web address.
  if (!address.empty() && !IsWebAddress(address)) node.Fail("expected an http or https address");
  return address;
}

}  // namespace

ServiceSettings ServiceSettings::Load() {
  const DataNode file = DataNode::Load("services.json");
  const DataNode links = file["links"];
  const DataNode sources = file["sources"];
  const DataNode ads = file["ads"];
  const DataNode units = ads["units"];
  const DataNode development = file["development"];
  // Designated initializers must follow the order in which the fields are declared, here and in
  // the nested adUnits. A field added to the header needs its line at the matching place, or it
  // silently keeps its default.
  return {.storePage = ReadAddress(links["storePage"]),
          .developerPage = ReadAddress(links["developerPage"]),
          .remoteSettings = ReadAddress(sources["remoteSettings"]),
          .updateDocument = ReadAddress(sources["updateDocument"]),
          .crossPromotion = ReadAddress(sources["crossPromotion"]),
          .adUnits = {.InterstitialAdUnitId = units["interstitial"].As<std::string>(),
                      .RewardedAdUnitId = units["rewarded"].As<std::string>(),
                      .BannerAdUnitId = units["banner"].As<std::string>(),
                      .MRecAdUnitId = units["rectangle"].As<std::string>()},
          .hasTimerAds = ads["hasTimerAds"].As<bool>(),
          .timeForAd = ads["timeForAd"].As<int>(),
          .timeForEventAd = ads["timeForEventAd"].As<int>(),
          .firstAdDelay = ads["firstAdDelay"].As<int>(),
          .opensAdDebugger = development["opensAdDebugger"].As<bool>(),
          .logsAnalytics = development["logsAnalytics"].As<bool>(),
          .hurriesReminders = development["hurriesReminders"].As<bool>()};
}

}  // namespace morvane
