/*
 * Brings up analytics and then applies the remote settings, as a chain of routines that wait
 * without blocking the game. A reported problem or a failed fetch ends the chain, and the steps
 * after it do not run. Fetched values are written straight into the fields of the ad façade, the
 * game manager and the level manager, where the first and the last may be absent.
 */
#include "services/firebase_manager.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/level_manager.h"
#include "platform/device/remote_settings.h"
#include "platform/net/network.h"
#include "platform/parse_number.h"
#include "platform/scene/clock.h"
#include "services/ads_respnse_handle.h"
#include "services/analytics.h"

namespace morvane {
namespace {

// For a bool, case does not matter: "TRUE" gives true, but "1" or "yes" gives nothing.
template <class T>
std::optional<T> ParseSetting(std::string text) {
  if constexpr (std::same_as<T, bool>) {
    // Taken as unsigned, because std::tolower is undefined for negative values other than EOF.
    std::ranges::transform(text, text.begin(),
                           [](unsigned char letter) { return std::tolower(letter); });
    if (text != "true" && text != "false") return std::nullopt;
    return text == "true";
  } else {
    return ParseNumber<T>(text);
  }
}

/// A setting that is empty leaves the target as it is. False for one that does not parse.
template <class T>
bool Apply(const RemoteSettings& settings, std::string_view key, T& target) {
  const std::string text = settings.Text(key);
  if (text.empty()) return true;
  const std::optional<T> value = ParseSetting<T>(text);
  if (!value) Log("The remote setting {} is malformed", key);
  // Malformed text leaves the old value in place.
  target = value.value_or(target);
  return value.has_value();
}

}  // namespace

void FirebaseManager::LogFirebaseEvent(std::string_view eventName) const {
  AnalyticsService::Get().Send(eventName);
}

Routine FirebaseManager::StartWhenOnline() {
  if (const std::string problem = AnalyticsService::Get().Problem(); !problem.empty()) {
    Log("Could not resolve all Firebase dependencies: {}", problem);
    co_return;
  }
  LogLine(Network::Get().IsReachable() ? "Reachable." : "NotReachable");
  while (!Network::Get().IsReachable()) co_await Seconds(1);
  InitializeFirebase();
}

void FirebaseManager::InitializeFirebase() {
  Log("Enabling data collection.");
  AnalyticsService::Get().ReportCrashes();
  // Must be set before StartSession, because Analytics::LogEvent drops events while it is false
  // and the start of the session would be lost.
  firebaseInitialized = true;
  fbAnalytics->StartSession();
  LogFirebaseEvent("Firebase_Initialized");
  StartRoutine(FetchDataAsync());
}

Routine FirebaseManager::FetchDataAsync() {
  co_await remoteSettings->Fetch();
  if (const std::string error = remoteSettings->FetchError(); !error.empty()) {
    Log("Fetch failed for unknown reason: {}", error);
    co_return;
  }
  Log("Remote data loaded and ready (last fetch time {}).",
      WallClock::Get().LocalNow().Format("%F %T"));
  loadFetchData();
  // A slow fetch may end after the city has asked for its setting.
  loadFetchGameSceneData();
}

void FirebaseManager::loadFetchData() const {
  Log("loadFetchData");
  const RemoteSettings& settings = *remoteSettings;
  const Handle<AdsRespnseHandle> ads = AdsRespnseHandle::Instance();
  // The chain stops at the first malformed timer: those before it stay applied, and those after it
  // are not read. An empty setting counts as sound.
  const bool timersAreSound = !ads || (Apply(settings, "eventAdTimer", ads->timeForEventAd) &&
                                       Apply(settings, "interuptiveAdTimer", ads->timeForAd) &&
                                       Apply(settings, "firstAdDelayTimer", ads->firstAdDelay));
  if (!timersAreSound) return;
  if (!Apply(settings, "showStartingCutscene", GameManager::Instance().showStartingCutscene))
    return;
  // Comes after the timers are applied, because SetAdsData copies timeForAd into the countdown and
  // starts the pacing with firstAdDelay.
  if (ads) ads->SetAdsData();
}

void FirebaseManager::loadFetchGameSceneData() const {
  if (const Handle<LevelManager> level = LevelManager::Instance()) {
    Apply(*remoteSettings, "showFamilySupportAlert", level->showFamilySupportmoneyAlertPrice);
  }
}

}  // namespace morvane
