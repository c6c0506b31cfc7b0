#pragma once

#include <string>

#include "core/singleton.h"
#include "platform/device/ad_network.h"

namespace morvane {

class Rigidbody;

/// The ad units of one platform.
struct PlatformBasedIDs {
  std::string InterstitialAdUnitId;
  std::string RewardedAdUnitId;
  std::string BannerAdUnitId;
  std::string MRecAdUnitId;
};

/// The one component that talks to the ad network. It keeps an interstitial and a rewarded video
/// loaded, trying again with a growing delay; freezes the game behind an interstitial; reports
/// revenue; and raises the hooks that the façade, AdsRespnseHandle, listens to.
class AdManager1 : public Singleton<AdManager1> {
 public:
  void OnEnable() override;
  void OnDisable() override;

  /// Offline, it waits for the connection.
  void LoadInterstitial();
  void LoadRewardedAd();
  /// Each is false, and does nothing, when no such ad is ready.
  bool ShowInterstitialAd() { return ShowIfReady(ids.InterstitialAdUnitId); }
  bool ShowRewardedAd() { return ShowIfReady(ids.RewardedAdUnitId); }
  void ToggleBannerState(bool shown) { Toggle(ids.BannerAdUnitId, shown); }
  void ToggleMRecAdState(bool shown) { Toggle(ids.MRecAdUnitId, shown); }

  Handle<AdNetwork> network;
  PlatformBasedIDs ids;
  /// Opens the network's debugger once it is initialised.
  bool _TestAds = false;
  bool isSdkInitialized = false;

  Event<> OnInterstitialAdLoadedCustomEvent;
  Event<> OnInterstitialAdFailedToLoadCustomEvent;
  Event<> OnInterstitialAdOpenCustomEvent;
  Event<> OnInterstitialAdCloseCustomEvent;
  Event<> OnRewardedAdLoadedCustomEvent;
  Event<> OnRewardedAdFailedToLoadCustomEvent;
  Event<> OnRewardedAdOpenCustomEvent;
  Event<> OnRewardedAdFailedToShowCustomEvent;
  Event<> OnRewardedAdClosedCustomEvent;
  Event<> OnUserEarnedRewardCustomEvent;

 private:
  void InitializeAds();
  void OnSdkInitialized();
  void WaitForInternet();
  Routine CatchUpWhenOnline();
  bool ShowIfReady(const std::string& unitId);
  void Toggle(const std::string& unitId, bool shown);
  void RetryLater(int& attempts, void (AdManager1::*load)());

  void OnReport(const AdReport& report);
  void OnInterstitialReport(AdReport::What what);
  void FreezeGame();
  void ResumeGame();
  void OnRewardedReport(AdReport::What what);
  void ReportRevenue(const AdReport& report) const;

  RoutineId internetCoroutine_{};
  /// The car that the player had just left when an interstitial opened.
  Handle<Rigidbody> frozenCar_;
  int interstitialRetryAttempt_ = 0;
  int rewardedRetryAttempt_ = 0;
};

}  // namespace morvane
