#pragma once

#include <optional>
#include <string>

#include "core/singleton.h"
#include "platform/device/analytics_service.h"
#include "platform/log.h"

namespace morvane {

/// Measures play sessions, and sends the events that carry the player's level, experience and
/// session number: progress, places, quests, and the funnels of the two kinds of full-screen ad.
class Analytics : public Singleton<Analytics> {
 public:
  void OnCreate() override;
  void OnAppPause(bool isPaused) override;
  void OnAppQuit() override;

  /// Dropped while the service has not started.
  void LogEvent(std::string_view eventName, const EventParameters& extraParams = {}) const;

  void StartSession();
  void EndSession(bool sessionRestart);
  /// From 0, for less than a minute and a half, to 7, for more than twenty minutes.
  static int GetSessionTimeTier(double seconds);

  void ProgressReached() const { LogEvent("progress_reached"); }
  void LocationVisited(const std::string& location) const;
  void QuestCompleted(int questID) const;
  void QuestClaimed(int questID) const;

  // The first step of each funnel names the placement that the later ones report.
  void InterstitialShowPoint(const std::string& placement);
  void InterstitialAvailable() const;
  void InterstitialCompleted();
  void RVSeen(const std::string& placement, const std::string& rewardType);
  void RVShown() const;
  void RVCompleted();

  bool enableDebugLogs = false;

 private:
  template <class... Args>
  void Trace(fmt::format_string<Args...> format, Args&&... args) const {
    if (enableDebugLogs) Log(format, std::forward<Args>(args)...);
  }

  void MarkSessionStart();
  void EndAbandonedSession();
  void GoToBackground();
  void ComeBack();
  /// Traces a step of the video funnel, and returns its parameters.
  EventParameters VideoStep(std::string_view step) const;

  double sessionStartTime_ = 0;
  std::optional<double> lastPauseTime_;
  int sessionStartXP_ = 0;
  int sessionStartLevel_ = 0;
  bool pausedFromAd_ = false;
  std::string currentInterstitialPlacement_;
  std::string currentRVPlacement_;
  std::string currentRewardType_;
  int interstitialCount_ = 0;
  int rvCount_ = 0;
};

}  // namespace morvane
