#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "loot/restock_records.h"
#include "platform/math.h"
#include "story/story_records.h"

namespace morvane {

/// What lies on one of the cars' seats.
struct SeatRecord {
  /// Which of the three bags, if `hasBag`.
  int bagNumber = 0;
  bool hasBag = false;
  bool hasBox = false;

  bool operator==(const SeatRecord&) const = default;
};

/// One saved game. Loot is held as lists of unique keys.
struct SaveableItems1 {
  using Keys = std::vector<std::string>;
  static constexpr int kSeatCount = 7;

  /// Compact JSON with the members in the file's fixed order.
  std::string ToJson() const;
  /// A missing member keeps its zero value and an unknown one is ignored. Throws when the text is
  /// not a record. Numbers are as the file has them: check them before they index anything.
  static SaveableItems1 FromJson(std::string_view text);

  bool operator==(const SaveableItems1&) const = default;

  Keys itemsInBag0;
  Keys itemsInBag1;
  Keys itemsInBag2;
  Keys itemsCarBox;
  Keys itemsCarTrunk;
  Keys itemsCarTrunk1;
  Keys allStoleCash;
  Keys allSoldItems;
  int currentBag = 0;
  bool isPlayerHaveBag = false;
  bool isPlayerHoldCarBox = false;
  /// Three in the first car, three in the truck and one in the sports car.
  std::array<SeatRecord, kSeatCount> seats;

  Vec3 playerPosition;
  Vec3 playerCarPosition;
  Quat playerCarPRotation;
  Vec3 offroadTruckPosition;
  Quat offroadTruckRotation;
  Vec3 sportsCarPosition;
  Quat sportsCarRotation;

  int cash = 0;
  int allSoldItemCatch = 0;
  bool isHouseBaught = false;
  CustomDate HouseBaughtedTime;
  /// One "category_product|owned" for each piece of furniture.
  std::vector<std::string> bughtedProducts;
  std::vector<bool> baughtedWeapons;
  int asidBottlesCount = 0;
  std::vector<bool> deviceFrequency;

  int currentCar = 0;
  bool isSportsCarHack = false;
  bool car_1_Blast = false;
  bool car_2_Blast = false;
  bool car_3_Blast = false;
  bool isGreenCarUsed = false;
  CustomDate GreenCarUsedTime;
  bool isSportsCarUsed = false;
  CustomDate SportsCarUsedTime;
  std::vector<int> carsSelectedLookIndex;

  // True in every record that this version writes.
  bool isBoxDecided = false;
  bool isInstructionShown = false;
  bool isTotorialViewed = false;
  bool isSportsCarSave = false;
  bool UiTotorial = false;

  std::vector<HouseRestoreData> houseRestoreData;
  std::vector<Quest> quests;
  FamilyStatus familyStatus;
  ThiefKidnapingState thiefKidnapingState = ThiefKidnapingState::none;

  /// An earlier version kept the signals, the restock records and the furniture in the
  /// preferences; every record of this one holds them itself.
  bool IsOfTheEarlierFormat() const {
    return deviceFrequency.empty() && houseRestoreData.empty() && bughtedProducts.empty();
  }
};

}  // namespace morvane
