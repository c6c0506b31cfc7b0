/*
 * Passes the game's reports on to the object that sends them. Send goes through FirebaseManager,
 * while progress, places, quests and video offers go through Analytics, which adds the player's
 * level, experience and session number. SendTrue hands its event straight to AnalyticsService.
 */
#include "services/events.h"

#include "services/analytics.h"
#include "services/firebase_manager.h"

namespace morvane::events {

void Send(std::string_view name) {
  FirebaseManager::IfPresent(&FirebaseManager::LogFirebaseEvent, name);
}

void SendTrue(std::string_view name) {
  AnalyticsService::Get().Send(name, {{"value", "true"}});
}

void ProgressReached() {
  Analytics::IfPresent(&Analytics::ProgressReached);
}

void LocationVisited(const std::string& location) {
  Analytics::IfPresent(&Analytics::LocationVisited, location);
}

void QuestCompleted(int questID) {
  Analytics::IfPresent(&Analytics::QuestCompleted, questID);
}

void QuestClaimed(int questID) {
  Analytics::IfPresent(&Analytics::QuestClaimed, questID);
}

void RVSeen(const std::string& placement, const std::string& rewardType) {
  Analytics::IfPresent(&Analytics::RVSeen, placement, rewardType);
}

}  // namespace morvane::events
