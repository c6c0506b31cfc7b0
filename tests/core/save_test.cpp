#include <nlohmann/json.hpp>

#include "core/slot_index.h"
#include "loot/steal_manager.h"
#include "platform/storage/files.h"
#include "support/city_test.h"

namespace morvane {
namespace {

using Saves = CityTest;

constexpr const char* kMembersInOrder =
    "itemsInBag0 itemsInBag1 itemsInBag2 itemsCarBox itemsCarTrunk allStoleCash allSoldItems "
    "playerPosition playerCarPosition playerCarPRotation offroadTruckPosition offroadTruckRotation "
    "sportsCarPosition sportsCarRotation cash isHouseBaught currentBag bg1Number bg2Number "
    "bg3Number bg4Number bg5Number bg6Number bg7Number isBg0NumberOn isBg1NumberOn isBg2NumberOn "
    "isBg3NumberOn isBg4NumberOn isBg5NumberOn isBg7NumberOn isBox0NumberOn isBox1NumberOn "
    "isBox2NumberOn isBox3NumberOn isBox4NumberOn isBox5NumberOn isBox7NumberOn isPlayerHaveBag "
    "isPlayerHoldCarBox itemsCarTrunk1 baughtedWeapons currentCar allSoldItemCatch "
    "asidBottlesCount deviceFrequency isBoxDecided isInstructionShown isSportsCarHack "
    "isTotorialViewed isSportsCarSave UiTotorial car_1_Blast car_2_Blast car_3_Blast quests "
    "houseRestoreData bughtedProducts isGreenCarUsed GreenCarUsedTime isSportsCarUsed "
    "SportsCarUsedTime HouseBaughtedTime familyStatus carsSelectedLookIndex thiefKidnapingState ";

TEST(SaveRecord, RoundTripsWithItsMembersInOrder) {
  SaveableItems1 record{.itemsInBag1 = {"Laptop_3", "Café_12"},
                        .sportsCarPosition = {0.1f, -2, 300.25f},
                        .sportsCarRotation = FromYaw(33),
                        .cash = 12450,
                        .baughtedWeapons = {true, false, true},
                        .carsSelectedLookIndex = {2, 0, 1},
                        .houseRestoreData = {{.Sold = 14, .restoreTime = {31, 23, 59}}},
                        .quests = {{.id = 7,
                                    .questType = QuestType::PurchaseTool,
                                    .questStatus = {.isClaimed = true}}},
                        .familyStatus = {.isKidDie = true},
                        .thiefKidnapingState = ThiefKidnapingState::thiefVisitedPawnShop};
  record.seats.back() = {.bagNumber = 2, .hasBag = true};
  const std::string text = record.ToJson();
  EXPECT_EQ(SaveableItems1::FromJson(text), record);

  const auto json = nlohmann::ordered_json::parse(text);
  std::string names;
  for (const auto& member : json.items()) names += member.key() + " ";
  EXPECT_EQ(json.size(), 66u);
  EXPECT_EQ(names, kMembersInOrder);
  EXPECT_EQ(json["isBg7NumberOn"], true);
  EXPECT_EQ(json["thiefKidnapingState"], 2);
}

TEST_F(Saves, AGameOfTheEarlierFormatLoadsFromItsFileAndThePreferences) {
  ReplaceFile(folder.Path() / "firstSave.Tavrisk", R"({"cash": 4321.0, "retired": [1]})");
  Play(R"(stage pref isGameSave 1
          stage pref firstSave 1
          stage pref deviceFrequencyCaptured3 1
          stage pref isSportsCarHack 1
          stage pref House_2_Sold 4
          stage pref House_2_TimerHour 17
          include parts/continue.play
          expect money = 4321)");
  EXPECT_TRUE(Refs().deviceFrequency[3] && Refs().isCarHacked);
  EXPECT_EQ(Refs().houseRestoreData[2].Sold, 4);
  EXPECT_EQ(Refs().houseRestoreData[2].restoreTime.hour, 17);
  EXPECT_EQ(Refs().HouseBaughtedTime.date, 15);

  Play("tap saveBtn\nuntil text \"Game saved\"");
  RestartCity();
  EXPECT_TRUE(Refs().deviceFrequency[3]);
}

TEST_F(Saves, AnUnusableFileIsKeptAsideAndOddNumbersIndexNothing) {
  const auto file = folder.Path() / "firstSave.Tavrisk";
  ReplaceFile(file, R"({"cash": 9)");
  EnterCity();
  EXPECT_EQ(Level().totalMoney, 0);
  EXPECT_EQ(ReadFile(file.string() + ".damaged"), R"({"cash": 9)");

  ReplaceFile(file, R"({"cash": 1e30, "currentCar": -7, "currentBag": 99, "bg1Number": -3,
      "deviceFrequency": [true], "houseRestoreData": [{"Sold": -5}], "itemsInBag0": ["x_99999", "x"],
      "bughtedProducts": ["9_99|1", "junk"], "carsSelectedLookIndex": [77], "thiefKidnapingState": 12})");
  RestartCity();
  EXPECT_EQ(Level().totalMoney, 1'000'000'000);
  EXPECT_EQ(Level().Currentcarnumber, kSportsCar);
  EXPECT_TRUE(Loot().SaveData(/*isAutosave=*/true));
}

TEST_F(Saves, AFailedSaveSaysSoAndLeavesTheOldOneAndTheWarning) {
  EnterCity();
  Play("stage money 100\ntap saveBtn\nuntil text \"Game saved\"\nuntil not text \"Game saved\"");
  Level().AddCash(50);
  {
    const WriteFault fullDisk(
        [](const auto& file, WriteStep) { return file == SlotFile("firstSave"); });
    Play("tap saveBtn\nuntil text \"Not saved\"\nexpect not text \"Game saved\"\ntap OK");
  }
  Play("key Esc\ntap homeBtn\nexpect shown WarningPanel");
  RestartCity();
  EXPECT_EQ(Level().totalMoney, 100);
}

TEST_F(Saves, MoneyFromTheHomeScreenReachesTheWalletExactlyOnce) {
  constexpr std::string_view kRestartFromPause =
      "key Esc\ntap restartBtn\nuntil not shown pausePanel\nuntil shown pauseBtn";
  EnterCity();
  Play("stage money 1000\ntap saveBtn\nstage pref LocalMoney 500");
  for (int restarts = 0; restarts < 2; ++restarts) {
    Play(kRestartFromPause);
    Play("expect money = 1500\nexpect pref LocalMoney = 0");
  }
  Play("tap saveBtn");
  RestartCity();
  EXPECT_EQ(Level().totalMoney, 1500);
}

}  // namespace
}  // namespace morvane
