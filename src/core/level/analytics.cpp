/*
 * Translates the game's numbered events into names and sends them to analytics. The table is read
 * from a data file and decides the name in and out of the tutorial, and whether the event is also
 * a visit to a place. Loot milestones are turned into such numbers and take the same path, while
 * save events have fixed names and go out directly.
 */
#include <algorithm>
#include <map>

#include "core/level_manager.h"
#include "core/referance_manager.h"
#include "loot/house_item_scan.h"
#include "platform/storage/data_file.h"
#include "services/events.h"
#include "services/prompts.h"

namespace morvane {
namespace {

constexpr int kCaughtByPoliceCarEvent = 42;
constexpr int kCartEvent = 94;
constexpr int kLootMilestones[] = {5, 10, 25, 50};
constexpr const char* kSaveEvents[] = {"GameSave_GameOver", "GameSave_MainScreen",
                                       "GameSave_PauseScreen", "GameSave_HomeButtom"};

struct NumberedEvent {
  std::string name;
  std::string nameInTutorial;
  /// Set for the entry into a place that can be robbed.
  std::string location;
};

std::map<int, NumberedEvent> LoadEvents() {
  std::map<int, NumberedEvent> events;
  for (const DataNode& row : DataNode::Load("analytics_events.json").Items()) {
    row.AllowOnly({"number", "name", "inTutorial", "location"});
    const auto name = row["name"].As<std::string>();
    // A row without a tutorial name uses its ordinary name there too. If a number occurs twice,
    // the later row wins.
    events[row["number"].As<int>()] = {name, row.Or("inTutorial", name),
                                       row.Or<std::string>("location", "")};
  }
  return events;
}

}  // namespace

void LevelManager::SendEvent(int s) {
  // Read on the first event and kept from then on. A number that is not in the table is dropped
  // silently.
  static const std::map<int, NumberedEvent> events = LoadEvents();
  const auto found = events.find(s);
  if (found == events.end()) return;
  // The flag is taken as it is tested, so each time it is set allows one report. Other numbers
  // leave it untouched.
  if (s == kCaughtByPoliceCarEvent && !std::exchange(reports_.isSendPoliceEvent, false)) return;

  const NumberedEvent& event = found->second;
  if (!event.location.empty()) {
    events::LocationVisited(event.location);
    HouseItemScan::IfPresent(&HouseItemScan::ShowScanExpensiveItemBtn);
  }
  LogEvent(isTotorialAisRuuning ? event.nameInTutorial : event.name);
}

// Strips spaces at both ends and keeps those inside the name.
void LevelManager::LogEvent(std::string_view eventName) {
  while (eventName.starts_with(' ')) eventName.remove_prefix(1);
  while (eventName.ends_with(' ')) eventName.remove_suffix(1);
  events::Send(eventName);
}

void LevelManager::SendEventByHouseIndex(int index) {
  const int count = Refs().totalSteelItems.at(index) + Refs().totalSoldItemsFromHouse.at(index);
  const std::vector<int>& numbers = logEvents.at(index).EventNumbers;
  for (std::size_t rank = 0; rank < std::min(numbers.size(), std::size(kLootMilestones)); ++rank) {
    // Only an exact count reports. A count of 10 matches rank 1 and sends the house's second
    // number, while 11 sends nothing. A house with fewer numbers has fewer milestones.
    if (count == kLootMilestones[rank]) SendEvent(numbers[rank]);
  }
}

void LevelManager::SaveEventHandle(int a) {
  // Counts from 1, so 2 sends "GameSave_MainScreen". Numbers outside the list send nothing.
  if (a >= 1 && a <= std::ssize(kSaveEvents)) events::SendTrue(kSaveEvents[a - 1]);
}

void LevelManager::OnCart_GameScreen() {
  SendEvent(kCartEvent);
}

void LevelManager::ReviewRequest() {
  Owner().Get<Reviews>().ReviewRequest();
}

}  // namespace morvane
