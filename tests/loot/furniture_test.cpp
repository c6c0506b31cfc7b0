/*
 * Checks the furniture of the player's own house and the gate in front of it. Purchases go through
 * the shop screen or straight to the manager, and the result is read back as the set of pieces
 * that are active under the house's parent object. Saved ownership is tested by feeding records to
 * Restore and by rewriting a slot file before a restart.
 */
#include "core/save_record.h"
#include "core/slot_index.h"
#include "loot/furniture_manager.h"
#include "loot/owned_house.h"
#include "loot/steal_manager.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "support/city_test.h"

namespace morvane {
namespace {

using testing::ElementsAre;

class DreamHouseTest : public CityTest {
 protected:
  static FurnitureManager& Furniture() { return *FurnitureManager::Instance(); }

  /// The digits of the pieces that stand in the house.
  static std::vector<std::string> Standing() {
    std::vector<std::string> pieces;
    for (const Object* piece : World::Get().Find<PutProductReferance>()->Owner().Children()) {
      if (piece->IsActive()) pieces.push_back(piece->Name().substr(0, 2));
    }
    return pieces;
  }
};

TEST_F(DreamHouseTest, APieceIsOwnedOnlyOnceItIsPaidForAndIsPaidForOnce) {
  EnterCity();
  EXPECT_THAT(Standing(), ElementsAre("00", "03", "10", "21", "31"));
  Furniture().OpenFurnitureSite();
  // 1799 is one short of the price. 3600 would pay twice, so a second charge could not hide behind
  // a lack of money; leaving the confirmation with Esc must cost nothing.
  Play(R"(
    stage money 1799
    until shown "Kitchen tab"
    tap "Kitchen tab"
    tap "Large Fridge"
    wait 0.5
    tap productBuyBtn
    expect shown moneyWarning and not shown furnitureConfirmation
    key Esc
    stage money 3600
    tap productBuyBtn
    key Esc
    expect shown productBuyBtn and money = 3600
    key Enter
    key Enter
    expect money = 1800)");
  // Group 1, piece 3 is the fridge just bought, listed as "13". The 1800 left would cover it
  // again, yet must stay.
  Furniture().BuyItem(1, 3);
  EXPECT_EQ(Level().totalMoney, 1800);
  EXPECT_THAT(Standing(), ElementsAre("00", "03", "10", "13", "21", "31"));
}

TEST_F(DreamHouseTest, ReadsOldAndDamagedRecords) {
  EnterCity();
  // Only "0_1|1" names a real piece as owned. The others are unowned, out of range or malformed.
  // The starting pieces vanish too, so Restore replaces the set and does not add to it.
  Furniture().Restore({"0_1|1", "0_2|0", "9_9|1", "-1_0|1", "3_4", "nonsense"});
  EXPECT_THAT(Standing(), ElementsAre("01"));

  Loot().SaveData(/*isAutosave=*/true);
  // The earlier format kept the furniture, the signals and the restock records in the preferences.
  const std::filesystem::path file = SlotFile("firstSave");
  SaveableItems1 record = SaveableItems1::FromJson(*ReadFile(file));
  record.bughtedProducts.clear();
  record.deviceFrequency.clear();
  record.houseRestoreData.clear();
  ReplaceFile(file, record.ToJson());
  Preferences::Get().Set("MultiFiles_1", 0);
  // The key is the piece's two digits, so piece 12 has to stand after the restart.
  Preferences::Get().Set("12", 1);
  RestartCity();
  EXPECT_THAT(Standing(), ElementsAre("00", "03", "10", "12", "21", "31"));
}

TEST_F(DreamHouseTest, TheGateOpensForTheOwnerAndShutsASecondBehindHim) {
  Play("include veteran.play\nstage money 70000");
  const OwnerHouseMainGate& gate = *World::Get().Find<OwnerHouseMainGate>();
  Play("stage at dream_house\nwait 1");
  EXPECT_FALSE(gate.isDoorOpen);
  Play("include parts/market.play\nbuy_house");
  EXPECT_TRUE(gate.isDoorOpen);

  // Half a second away is too short for the gate to shut, and coming back keeps it open; 1.2 s
  // away is enough.
  Play("stage at jefferson\nwait 0.5\nstage at dream_house\nwait 1");
  EXPECT_TRUE(gate.isDoorOpen);
  Play("stage at jefferson\nwait 1.2");
  EXPECT_FALSE(gate.isDoorOpen);
}

}  // namespace
}  // namespace morvane
