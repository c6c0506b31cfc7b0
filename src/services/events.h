#pragma once

// How the game reports to analytics. Each call does nothing when the services are missing.

#include <string>
#include <string_view>

namespace morvane::events {

/// An event without parameters.
void Send(std::string_view name);
/// An event with the one parameter "value" = "true".
void SendTrue(std::string_view name);

void ProgressReached();
void LocationVisited(const std::string& location);
void QuestCompleted(int questID);
void QuestClaimed(int questID);
/// A rewarded video is on offer.
void RVSeen(const std::string& placement, const std::string& rewardType);

}  // namespace morvane::events
