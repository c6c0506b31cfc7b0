/*
 * Keeps the game in step with the ad network: it initialises the network, requests ads, shows them
 * and turns the network's reports into events. OnEnable subscribes and starts the initialisation;
 * once that is done, the ad units are created and the first loads go out. From then on reports
 * drive the flow, with a failed load retried after a growing delay and an interstitial stopping
 * the game while it is open. A single waiting routine catches up on loads once the connection
 * returns.
 */
#include "services/ad_manager1.h"

#include "core/level_manager.h"
#include "platform/device/analytics_service.h"
#include "platform/kits/vehicle/vehicle_controller.h"
#include "platform/log.h"
#include "platform/net/network.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/clock.h"
#include "platform/ui/geometry.h"
#include "vehicles/player_car.h"

namespace morvane {
namespace {

using What = AdReport::What;

bool CheckInternetConnection() {
  return Network::Get().IsReachable();
}

// Banners and rectangles only leave log lines; other kinds of report are ignored here.
void LogStandingAd(std::string_view kind, const AdReport& report) {
  if (report.what == What::Loaded) Log("{} ad loaded", kind);
  if (report.what == What::Clicked) Log("{} ad clicked", kind);
  if (report.what == What::LoadFailed) {
    Log("{} ad failed to load with error code: {}", kind, report.error);
  }
}

}  // namespace

void AdManager1::OnEnable() {
  // Both subscriptions come before InitializeAds, so that no answer can arrive unheard.
  network->initialized.Add(*this, [this] { OnSdkInitialized(); });
  network->reported.Add(*this, [this](const AdReport& report) { OnReport(report); });
  InitializeAds();
}

void AdManager1::OnDisable() {
  network->initialized.Remove(*this);
  network->reported.Remove(*this);
}

void AdManager1::InitializeAds() {
  if (!CheckInternetConnection()) {
    Log("Error. Check internet connection!");
    // Being offline does not stop the initialisation below; the waiting routine calls this method
    // again if it has not succeeded by the time the connection is back.
    WaitForInternet();
  }
  network->SetExtraParameter("pisw", "true");
  network->Initialize();
}

void AdManager1::OnSdkInitialized() {
  if (_TestAds) network->OpenDebugger();
  // Must be set before the banner is toggled, because Toggle ignores calls until then. The banner
  // must also exist by that point; the rectangle is created but not shown here.
  isSdkInitialized = true;
  LoadInterstitial();
  network->Create(AdFormat::Banner, ids.BannerAdUnitId, anchor::kTop);
  ToggleBannerState(true);
  network->Create(AdFormat::Rectangle, ids.MRecAdUnitId, anchor::kLeft);
  LoadRewardedAd();
}

void AdManager1::WaitForInternet() {
  // Several loads may find the network offline, but one routine is enough for all of them.
  if (!IsRoutineRunning(internetCoroutine_)) internetCoroutine_ = StartRoutine(CatchUpWhenOnline());
}

Routine AdManager1::CatchUpWhenOnline() {
  Log("Internet Waiting Start");
  co_await Until(CheckInternetConnection);
  // Initialising loads both formats itself, so the checks below are only for a network that is
  // already running, and request just what is missing.
  if (!isSdkInitialized) co_return InitializeAds();
  if (!network->IsReady(ids.InterstitialAdUnitId)) LoadInterstitial();
  if (!network->IsReady(ids.RewardedAdUnitId)) LoadRewardedAd();
}

void AdManager1::LoadInterstitial() {
  if (!CheckInternetConnection()) return WaitForInternet();
  network->Load(AdFormat::Interstitial, ids.InterstitialAdUnitId);
}

void AdManager1::LoadRewardedAd() {
  network->Load(AdFormat::Rewarded, ids.RewardedAdUnitId);
}

bool AdManager1::ShowIfReady(const std::string& unitId) {
  if (!network->IsReady(unitId)) return false;
  network->Show(unitId);
  return true;
}

void AdManager1::Toggle(const std::string& unitId, bool shown) {
  if (!isSdkInitialized) return;
  shown ? network->Show(unitId) : network->Hide(unitId);
}

void AdManager1::RetryLater(int& attempts, void (AdManager1::*load)()) {
  constexpr int kMaxDoublings = 6;
  // The first failure waits 2 seconds, the second 4, and from the sixth on it stays at 64. The
  // count goes on rising, but the shift is capped; a successful load sets it back to 0.
  const int seconds = 1 << std::min(kMaxDoublings, ++attempts);
  CallLater("Retry", static_cast<float>(seconds), [this, load] { (this->*load)(); });
}

void AdManager1::OnReport(const AdReport& report) {
  // Handled before the formats are told apart, since revenue is reported the same way for all of
  // them.
  if (report.what == What::RevenuePaid) return ReportRevenue(report);
  switch (report.format) {
    case AdFormat::Interstitial:
      return OnInterstitialReport(report.what);
    case AdFormat::Rewarded:
      return OnRewardedReport(report.what);
    case AdFormat::Banner:
      return LogStandingAd("Banner", report);
    case AdFormat::Rectangle:
      return LogStandingAd("MRec", report);
  }
}

void AdManager1::OnInterstitialReport(What what) {
  switch (what) {
    case What::Loaded:
      interstitialRetryAttempt_ = 0;
      return OnInterstitialAdLoadedCustomEvent.Raise();
    case What::LoadFailed:
      OnInterstitialAdFailedToLoadCustomEvent.Raise();
      return RetryLater(interstitialRetryAttempt_, &AdManager1::LoadInterstitial);
    case What::DisplayFailed:
      return LoadInterstitial();
    case What::Displayed:
      // Listeners hear of the opening before the game is frozen, and of the closing before it
      // resumes.
      OnInterstitialAdOpenCustomEvent.Raise();
      FreezeGame();
      return Log("Interstitial ad displayed");
    case What::Hidden:
      OnInterstitialAdCloseCustomEvent.Raise();
      ResumeGame();
      return LoadInterstitial();
    default:
      return;
  }
}

// The stick needs no word: a control that is covered lets go by itself.
void AdManager1::FreezeGame() {
  // Time stops even when there is no level or car to deal with.
  Clock::Get().SetScale(0);
  const Handle<LevelManager> level = LevelManager::Instance();
  if (!level || !level->CurrentDrivenCar) return;
  Rigidbody& car = level->CurrentDrivenCar->Owner().Get<Rigidbody>();
  level->Owner().Get<InputControleForVoskVehacle>().StopCar();
  level->StopCar2();
  // A car that the player sits in is stopped but not pinned. One that is already kinematic is not
  // recorded either, so ResumeGame cannot release a body that something else is holding.
  if (level->isPlayerInCar || car.IsKinematic()) return;
  car.SetKinematic(true);
  frozenCar_ = car;
}

void AdManager1::ResumeGame() {
  LevelManager::IfPresent(&LevelManager::UnMuteAllSounds);
  Clock::Get().SetScale(1);
  // Emptying the field as it is read means that each freeze is undone once; when no car was
  // pinned, nothing happens.
  if (const Handle<Rigidbody> car = std::exchange(frozenCar_, nullptr)) car->SetKinematic(false);
}

// Closing and earning are separate reports with separate events, so a listener must not take a
// closed video for an earned reward.
void AdManager1::OnRewardedReport(What what) {
  switch (what) {
    case What::Loaded:
      rewardedRetryAttempt_ = 0;
      return OnRewardedAdLoadedCustomEvent.Raise();
    case What::LoadFailed:
      OnRewardedAdFailedToLoadCustomEvent.Raise();
      return RetryLater(rewardedRetryAttempt_, &AdManager1::LoadRewardedAd);
    case What::DisplayFailed:
      OnRewardedAdFailedToShowCustomEvent.Raise();
      return LoadRewardedAd();
    case What::Displayed:
      OnRewardedAdOpenCustomEvent.Raise();
      return Log("MaxAd--Rewarded ad displayed");
    case What::Hidden:
      return OnRewardedAdClosedCustomEvent.Raise();
    case What::RewardEarned:
      return OnUserEarnedRewardCustomEvent.Raise();
    default:
      return;
  }
}

// Sends one event for each payment, whatever the format; only the rectangle adds a log line as
// well.
void AdManager1::ReportRevenue(const AdReport& report) const {
  if (report.format == AdFormat::Rectangle) Log("MRec ad revenue paid");
  AnalyticsService::Get().Send("ad_impression", {{"ad_platform", network->VendorName()},
                                                 {"ad_source", report.source},
                                                 {"ad_unit_name", report.unitId},
                                                 {"ad_format", report.formatName},
                                                 {"value", report.revenue},
                                                 {"currency", "USD"}});
}

}  // namespace morvane
