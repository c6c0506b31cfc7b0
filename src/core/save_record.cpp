/*
 * Turns a saved game into compact JSON and back. Each record type has a Members function that
 * hands its stored names and fields to a visitor: Write passes one that builds an object, Read one
 * that looks each name up, and both call themselves for nested records and lists. A field listed
 * in Members is therefore both saved and loaded, and one left out is silently lost. Errors in the
 * text or its shape leave as exceptions.
 */
#include "core/save_record.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

namespace morvane {
namespace {

// Numbers are floats, so that 0.1 is written as "0.1".
using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool,
                                  std::int64_t, std::uint64_t, float>;

// Each record's members as the file names and orders them. Reading and writing share these lists.

void Members(Vec3& vector, auto visit) {
  // Write and Read find these overloads by ordinary lookup in this unnamed namespace, so a new one
  // must be declared above them.
  visit("x", vector.x);
  visit("y", vector.y);
  visit("z", vector.z);
}

void Members(Quat& rotation, auto visit) {
  visit("x", rotation.x);
  visit("y", rotation.y);
  visit("z", rotation.z);
  visit("w", rotation.w);
}

void Members(CustomDate& stamp, auto visit) {
  visit("date", stamp.date);
  visit("hour", stamp.hour);
  visit("min", stamp.min);
}

void Members(HouseRestoreData& place, auto visit) {
  visit("TimersessionForRestore", place.TimersessionForRestore);
  visit("Sold", place.Sold);
  visit("Schedualed", place.Schedualed);
  visit("Known", place.Known);
  visit("ActKnown", place.ActKnown);
  visit("restoreTime", place.restoreTime);
}

void Members(FamilyStatus& family, auto visit) {
  // The spelling of these names belongs to the file format: change one and Read no longer finds it
  // in existing saves, leaving the member at its default.
  visit("giveMoneyToFamilyDialLogCount", family.giveMoneyToFamilyDialLogCount);
  visit("isMonenyGivenToFamily", family.isMonenyGivenToFamily);
  visit("moveFamilyToHouseDialLogCount", family.moveFamilyToHouseDialLogCount);
  visit("isFamilyMovedToNewHouse", family.isFamilyMovedToNewHouse);
  visit("isKidDie", family.isKidDie);
}

void Members(QuestStatus& status, auto visit) {
  visit("isActive", status.isActive);
  visit("isCompleted", status.isCompleted);
  visit("isClaimed", status.isClaimed);
}

void Members(Quest& quest, auto visit) {
  visit("id", quest.id);
  visit("description", quest.description);
  visit("fbEventString", quest.fbEventString);
  visit("locationImage", quest.locationImage);
  visit("questType", quest.questType);
  visit("questStatus", quest.questStatus);
  visit("rewardAmount", quest.rewardAmount);
  visit("requiredItems", quest.requiredItems);
  visit("currentItems", quest.currentItems);
  visit("HouseNumber", quest.HouseNumber);
  visit("counterIndex", quest.counterIndex);
  visit("mapInfo", quest.mapInfo);
}

void SeatMembers(SaveableItems1& record, auto visit) {
  constexpr int kCount = SaveableItems1::kSeatCount;
  // The flags count from 0 and skip 6; the bag numbers count from 1.
  constexpr int kFlagDigits[kCount] = {0, 1, 2, 3, 4, 5, 7};
  // Three separate passes keep the file's order: seven bag numbers, then seven bag flags, then
  // seven box flags. The last seat, index 6, is stored as bg7Number, isBg7NumberOn and
  // isBox7NumberOn; the one before it, index 5, as bg6Number, isBg5NumberOn and isBox5NumberOn.
  for (int seat = 0; seat < kCount; ++seat) {
    visit(fmt::format("bg{}Number", seat + 1), record.seats[seat].bagNumber);
  }
  for (int seat = 0; seat < kCount; ++seat) {
    visit(fmt::format("isBg{}NumberOn", kFlagDigits[seat]), record.seats[seat].hasBag);
  }
  for (int seat = 0; seat < kCount; ++seat) {
    visit(fmt::format("isBox{}NumberOn", kFlagDigits[seat]), record.seats[seat].hasBox);
  }
}

void Members(SaveableItems1& record, auto visit) {
  visit("itemsInBag0", record.itemsInBag0);
  visit("itemsInBag1", record.itemsInBag1);
  visit("itemsInBag2", record.itemsInBag2);
  visit("itemsCarBox", record.itemsCarBox);
  visit("itemsCarTrunk", record.itemsCarTrunk);
  visit("allStoleCash", record.allStoleCash);
  visit("allSoldItems", record.allSoldItems);
  visit("playerPosition", record.playerPosition);
  visit("playerCarPosition", record.playerCarPosition);
  visit("playerCarPRotation", record.playerCarPRotation);
  visit("offroadTruckPosition", record.offroadTruckPosition);
  visit("offroadTruckRotation", record.offroadTruckRotation);
  visit("sportsCarPosition", record.sportsCarPosition);
  visit("sportsCarRotation", record.sportsCarRotation);
  visit("cash", record.cash);
  visit("isHouseBaught", record.isHouseBaught);
  visit("currentBag", record.currentBag);
  // The seats become members of the record's own object, not a nested list, so each needs names of
  // its own.
  SeatMembers(record, visit);
  visit("isPlayerHaveBag", record.isPlayerHaveBag);
  visit("isPlayerHoldCarBox", record.isPlayerHoldCarBox);
  visit("itemsCarTrunk1", record.itemsCarTrunk1);
  visit("baughtedWeapons", record.baughtedWeapons);
  visit("currentCar", record.currentCar);
  visit("allSoldItemCatch", record.allSoldItemCatch);
  visit("asidBottlesCount", record.asidBottlesCount);
  visit("deviceFrequency", record.deviceFrequency);
  visit("isBoxDecided", record.isBoxDecided);
  visit("isInstructionShown", record.isInstructionShown);
  visit("isSportsCarHack", record.isSportsCarHack);
  visit("isTotorialViewed", record.isTotorialViewed);
  visit("isSportsCarSave", record.isSportsCarSave);
  visit("UiTotorial", record.UiTotorial);
  visit("car_1_Blast", record.car_1_Blast);
  visit("car_2_Blast", record.car_2_Blast);
  visit("car_3_Blast", record.car_3_Blast);
  visit("quests", record.quests);
  visit("houseRestoreData", record.houseRestoreData);
  visit("bughtedProducts", record.bughtedProducts);
  visit("isGreenCarUsed", record.isGreenCarUsed);
  visit("GreenCarUsedTime", record.GreenCarUsedTime);
  visit("isSportsCarUsed", record.isSportsCarUsed);
  visit("SportsCarUsedTime", record.SportsCarUsedTime);
  visit("HouseBaughtedTime", record.HouseBaughtedTime);
  visit("familyStatus", record.familyStatus);
  visit("carsSelectedLookIndex", record.carsSelectedLookIndex);
  // Stored as a number and cast back, so renumbering the enumerators changes what existing saves
  // mean.
  visit("thiefKidnapingState", record.thiefKidnapingState);
}

template <class T>
concept Plain = std::is_scalar_v<T> || std::same_as<T, std::string>;
template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;

// Takes its argument by value because Members needs a reference that is not const.
template <class T>
Json Write(T value) {
  if constexpr (Plain<T>) {
    return value;
  } else if constexpr (List<T>) {
    Json list = Json::array();
    // Without as_const, a vector of bool would yield proxy objects instead of bools, and Write
    // would not take them for plain values.
    for (const auto& item : std::as_const(value)) list.push_back(Write(item));
    return list;
  } else {
    Json object = Json::object();
    // Json keeps insertion order, so the members are written in the order in which Members lists
    // them.
    Members(value,
            [&](const std::string& name, const auto& member) { object[name] = Write(member); });
    return object;
  }
}

/// Far beyond any real sum, and far enough from the limit that adding to it cannot overflow.
int ReadWhole(const Json& json) {
  constexpr double kLargest = 1e9;
  // Going through double accepts 12 and 12.0 alike, drops a fraction, and bounds the value before
  // the cast, which is undefined for a double outside int's range: 3000000000 becomes 1000000000.
  return static_cast<int>(std::clamp(json.get<double>(), -kLargest, kLargest));
}

template <class T>
T Read(const Json& json) {
  T value{};
  // int and enums must be tested before Plain, which also matches them and would skip the clamp.
  if constexpr (std::same_as<T, int> || std::is_enum_v<T>) {
    value = static_cast<T>(ReadWhole(json));
  } else if constexpr (std::same_as<T, std::string>) {
    // Other writers put a reference to an asset where ours puts a quest's picture name.
    if (!json.is_object()) json.get_to(value);
  } else if constexpr (Plain<T>) {
    json.get_to(value);
  } else if constexpr (List<T>) {
    for (const Json& item : json.get_ref<const Json::array_t&>()) {
      value.push_back(Read<typename T::value_type>(item));
    }
  } else {
    const auto& object = json.get_ref<const Json::object_t&>();
    Members(value, [&]<class Member>(const std::string& name, Member& member) {
      const auto found = object.find(name);
      // Null counts as missing, so the member keeps its default instead of making the read throw.
      if (found != object.end() && !found->second.is_null()) member = Read<Member>(found->second);
    });
  }
  return value;
}

}  // namespace

std::string SaveableItems1::ToJson() const {
  // dump without arguments writes no line breaks or indentation, and throws on a string that is
  // not valid UTF-8.
  return Write(*this).dump();
}

SaveableItems1 SaveableItems1::FromJson(std::string_view text) {
  // An empty object is accepted and gives a record of defaults, which IsOfTheEarlierFormat takes
  // for the earlier format.
  return Read<SaveableItems1>(Json::parse(text));
}

}  // namespace morvane
