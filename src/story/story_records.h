#pragma once

// The parts of the story and the quests that a saved game holds.

#include <string>

namespace morvane {

struct FamilyStatus {
  int giveMoneyToFamilyDialLogCount = 0;
  bool isMonenyGivenToFamily = false;
  int moveFamilyToHouseDialLogCount = 0;
  bool isFamilyMovedToNewHouse = false;
  bool isKidDie = false;

  bool operator==(const FamilyStatus&) const = default;
};

enum class ThiefKidnapingState { none, FamilyKidnap, thiefVisitedPawnShop, FamilyKidnapRelese };

enum class QuestType { StealItems, SellItems, PurchaseBag, PurchaseTool, SpecificTask };

struct QuestStatus {
  bool isActive = false;
  bool isCompleted = false;
  bool isClaimed = false;

  bool operator==(const QuestStatus&) const = default;
};

/// Of a loaded quest, only `id` and `questStatus` are used.
struct Quest {
  int id = 0;
  std::string description;
  std::string fbEventString;
  /// The name of its picture.
  std::string locationImage;
  QuestType questType = QuestType::StealItems;
  QuestStatus questStatus;
  float rewardAmount = 0;
  float requiredItems = 0;
  float currentItems = 0;
  int HouseNumber = 0;
  int counterIndex = 0;
  std::string mapInfo;

  bool operator==(const Quest&) const = default;
};

}  // namespace morvane
