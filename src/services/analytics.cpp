/*
 * Measures play sessions and turns the player's steps into analytics events. They all leave
 * through LogEvent, which puts the level, experience and session number from the preferences
 * before an event's own parameters. StartSession takes the starting values that EndSession later
 * subtracts. Going to the background stores the moment, so that either the return or the next
 * StartSession can tell a short absence from the end of a session. The ad funnels keep their
 * placement in fields from the first step until the ad is completed.
 */
#include "services/analytics.h"

#include <algorithm>
#include <array>

#include "platform/parse_number.h"
#include "platform/scene/clock.h"
#include "platform/storage/preferences.h"
#include "services/ads_respnse_handle.h"
#include "services/firebase_manager.h"

namespace morvane {
namespace {

constexpr std::string_view kSessionKey = "SESSION_COUNT";
constexpr std::string_view kLastPauseKey = "LAST_PAUSE_REALTIME";
constexpr std::string_view kInterstitialCountKey = "INTERSTITIAL_COUNT";
constexpr std::string_view kRVCountKey = "RV_COUNT";
/// A longer stay in the background ends the session.
constexpr int kResumeThreshold = 600;

// The stored moment counts ticks of 100 ns from the year 1, and has a bit that marks it as UTC.
constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kSecondsBefore1970 = 62'135'596'800;
constexpr std::int64_t kUtcMark = std::int64_t{1} << 62;

// The start of 1970 gives 621,355,968,000,000,000. That lies well below bit 62, which leaves the
// bit free for the mark.
std::int64_t TicksNow() {
  return (WallClock::Get().Now().time_since_epoch().count() + kSecondsBefore1970) * kTicksPerSecond;
}

// A player without a stored level counts as level 1.
int GetLevel() {
  return Preferences::Get().Int("currentLevel", 1);
}

int GetXP() {
  return Preferences::Get().Int("currentXP");
}

int GetSession() {
  return Preferences::Get().Int(kSessionKey);
}

bool CheckIsAdShowing() {
  const Handle<AdsRespnseHandle> ads = AdsRespnseHandle::Instance();
  return ads && ads->isAdCurrentlyShowing;
}

EventParameter Whole(std::string name, int value) {
  return {std::move(name), std::to_string(value)};
}

}  // namespace

void Analytics::OnCreate() {
  interstitialCount_ = Preferences::Get().Int(kInterstitialCountKey);
  rvCount_ = Preferences::Get().Int(kRVCountKey);
}

void Analytics::LogEvent(std::string_view eventName, const EventParameters& extraParams) const {
  const Handle<FirebaseManager> service = FirebaseManager::Instance();
  // Only the event is dropped. Counts that the callers keep in the preferences still go up.
  if (!service || !service->firebaseInitialized) {
    return Trace("[FB Analytics] Skipped (not initialized): {}", eventName);
  }
  EventParameters parameters{Whole("level", GetLevel()), Whole("xp", GetXP()),
                             Whole("session_no", GetSession())};
  parameters.insert(parameters.end(), extraParams.begin(), extraParams.end());
  Trace("[FB Analytics] {} | level:{} | xp:{} | session:{}", eventName, GetLevel(), GetXP(),
        GetSession());
  AnalyticsService::Get().Send(eventName, parameters);
}

void Analytics::StartSession() {
  // The order of these steps matters. Marking first makes the gains and length of an abandoned
  // session come out as 0. Its end is sent before the count goes up, so it carries the old number:
  // with 4 stored, the end reports session 4 and the start reports session 5.
  MarkSessionStart();
  EndAbandonedSession();
  Preferences::Get().Add(kSessionKey, 1);
  LogEvent("game_session_start");
}

void Analytics::MarkSessionStart() {
  sessionStartTime_ = Clock::Get().RealTime();
  sessionStartXP_ = GetXP();
  sessionStartLevel_ = GetLevel();
}

// How such a session began was not stored, so it is reported with no gains and no length.
void Analytics::EndAbandonedSession() {
  Preferences& preferences = Preferences::Get();
  const auto stamp = ParseNumber<std::int64_t>(preferences.Text(kLastPauseKey));
  // The mask drops the UTC mark and leaves the plain ticks. A stamp that is missing or does not
  // parse ends nothing, and neither does an absence of exactly 600 seconds.
  if (stamp && TicksNow() - (*stamp & (kUtcMark - 1)) > kResumeThreshold * kTicksPerSecond) {
    EndSession(false);
  }
  // Removed in either case, so that one absence is judged only once.
  preferences.Remove(kLastPauseKey);
}

void Analytics::EndSession(bool sessionRestart) {
  // The gains are measured against the values that MarkSessionStart took.
  const int xpIncrease = GetXP() - sessionStartXP_;
  const int levelIncrease = GetLevel() - sessionStartLevel_;
  const int tier = GetSessionTimeTier(Clock::Get().RealTime() - sessionStartTime_);
  Trace("FB Analytics :--> xpIncrease : {}", xpIncrease);
  Trace("FB Analytics :--> levelIncrease : {}", levelIncrease);
  Trace("FB Analytics :--> sessionTime : {}", tier);
  LogEvent("game_session_end",
           {Whole("XPIncrease", xpIncrease), Whole("levelsUpgraded", levelIncrease),
            Whole("session_timeTier", tier)});
  if (sessionRestart) StartSession();
}

int Analytics::GetSessionTimeTier(double seconds) {
  constexpr double kShortest = 90;
  constexpr std::array<double, 6> kTierEnds{300, 450, 600, 750, 900, 1200};
  if (seconds < kShortest) return 0;
  // Each bound belongs to the tier it ends: 90 and 300 seconds give 1, 301 gives 2, 1200 gives 6
  // and 1201 gives 7.
  return 1 + static_cast<int>(std::ranges::lower_bound(kTierEnds, seconds) - kTierEnds.begin());
}

// The session left in the background ends here, so the next launch must not end it again.
void Analytics::OnAppQuit() {
  EndSession(false);
  Preferences::Get().Remove(kLastPauseKey);
  Preferences::Get().Flush();
}

void Analytics::OnAppPause(bool isPaused) {
  isPaused ? GoToBackground() : ComeBack();
}

void Analytics::GoToBackground() {
  lastPauseTime_ = Clock::Get().RealTime();
  pausedFromAd_ = CheckIsAdShowing();
  // A pause under a full-screen ad does not count as leaving the game. No stamp is stored, and
  // ComeBack ignores the absence however long it was.
  if (pausedFromAd_) return;
  Preferences::Get().Set(kLastPauseKey, std::to_string(TicksNow() | kUtcMark));
  // Written out now, because the system may end a process in the background without a further
  // call.
  Preferences::Get().Flush();
}

void Analytics::ComeBack() {
  // Nothing to judge before the first pause. The exchange also clears the ad mark, so it covers
  // one return only.
  if (!lastPauseTime_ || std::exchange(pausedFromAd_, false)) return;
  // The stamp must go before EndSession(true), which starts a new session. StartSession would
  // otherwise find it and report a second end for the same absence.
  Preferences::Get().Remove(kLastPauseKey);
  Preferences::Get().Flush();
  if (Clock::Get().RealTime() - *lastPauseTime_ > kResumeThreshold) EndSession(true);
}

void Analytics::LocationVisited(const std::string& location) const {
  Trace("FB Analytics :--> location_visited | location : {}", location);
  LogEvent("location_visited", {{"location", location}});
}

void Analytics::QuestCompleted(int questID) const {
  Trace("FB Analytics :--> QuestCompleted | quest_ID : {}", questID);
  LogEvent("quest_completed", {Whole("quest_ID", questID)});
}

void Analytics::QuestClaimed(int questID) const {
  Trace("FB Analytics :--> QuestClaimed | quest_ID : {}", questID);
  LogEvent("quest_claimed", {Whole("quest_ID", questID)});
}

void Analytics::InterstitialShowPoint(const std::string& placement) {
  // Kept because the later steps are not told the placement.
  currentInterstitialPlacement_ = placement;
  Trace("FB Analytics :--> InterstitialShowPoint | placement : {} ", placement);
  LogEvent("interstitial_showpoint", {{"placement", placement}});
}

void Analytics::InterstitialAvailable() const {
  Trace("FB Analytics :--> InterstitialAvailable | placement : {} ", currentInterstitialPlacement_);
  LogEvent("interstitial_available", {{"placement", currentInterstitialPlacement_}});
}

void Analytics::InterstitialCompleted() {
  // Taken and cleared in one step, so a completion without a new show point reports an empty
  // placement instead of an old one.
  const std::string placement = std::exchange(currentInterstitialPlacement_, {});
  Preferences::Get().Add(kInterstitialCountKey, 1);
  // Read back from the preferences, which hold the total over all runs.
  interstitialCount_ = Preferences::Get().Int(kInterstitialCountKey);
  Trace("FB Analytics :--> InterstitialCompleted | placement : {} ", placement);
  LogEvent("interstitial_completed",
           {{"placement", placement}, Whole("interstitial_no", interstitialCount_)});
}

void Analytics::RVSeen(const std::string& placement, const std::string& rewardType) {
  currentRVPlacement_ = placement;
  currentRewardType_ = rewardType;
  LogEvent("rv_seen", VideoStep("RVSeen"));
}

void Analytics::RVShown() const {
  LogEvent("rv_shown", VideoStep("RVShown"));
}

void Analytics::RVCompleted() {
  Preferences::Get().Add(kRVCountKey, 1);
  rvCount_ = Preferences::Get().Int(kRVCountKey);
  // Built before the fields are cleared below, as it reads the placement and reward type from
  // them.
  EventParameters parameters = VideoStep("RVCompleted");
  parameters.push_back(Whole("rv_no", rvCount_));
  LogEvent("rv_completed", parameters);
  currentRVPlacement_.clear();
  currentRewardType_.clear();
}

EventParameters Analytics::VideoStep(std::string_view step) const {
  Trace("FB Analytics :--> {} | placement : {} | rewardType : {}", step, currentRVPlacement_,
        currentRewardType_);
  return {{"placement", currentRVPlacement_}, {"reward_type", currentRewardType_}};
}

}  // namespace morvane
