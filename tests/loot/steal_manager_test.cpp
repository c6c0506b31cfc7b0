/*
 * Follows loot from the house into the bag, the hands, the trunk or the box, and on to the pawn
 * shop, the save file and the counters of the house. The helpers look things up in the first
 * place's item list and pick them up by direct calls, while scripts work the screens. Many tests
 * save and restart midway, because what is in memory and what a load rebuilds have to agree. Money
 * is paid out gradually, so several tests look at it both during and after the count.
 */
#include "loot/steal_manager.h"

#include <algorithm>
#include <array>

#include "core/slot_index.h"
#include "loot/house_item_information.h"
#include "loot/house_item_scan.h"
#include "loot/loot_places.h"
#include "loot/stealable_item.h"
#include "platform/render/mesh_renderer.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "scenes/models/car_shape.h"
#include "support/city_test.h"

namespace morvane {
namespace {

using testing::ElementsAre;

class LootTest : public CityTest {
 protected:
  void SetUp() override { EnterCity(); }

  /// Things that still lie in the first place.
  static std::vector<StealableItem*> Lying(bool isLarge) {
    std::vector<StealableItem*> found;
    for (const Handle<StealableItem> item : HouseItemScan::Instance()->itemList.front()) {
      // The handle is tested first, as an entry may be empty. Cash is left out, and isShowable is
      // what tells large things from those that go into a bag.
      if (item && !item->isItemStole && !item->isCash && item->isShowable == isLarge) {
        found.push_back(&*item);
      }
    }
    return found;
  }

  static StealableItem& Named(std::string_view name) {
    const auto& items = HouseItemScan::Instance()->itemList.front();
    // The name has to be in the first place's list, because the result is dereferenced without a
    // test for the end. Of several things with one name, the first is returned.
    return **std::ranges::find_if(items, [&](auto item) { return item && item->ItemName == name; });
  }

  static void Steal(std::initializer_list<std::string_view> names) {
    // The order counts, since the bag fills up in it. A name given twice picks up the same thing
    // twice.
    for (const std::string_view name : names) Named(name).PickUpItem();
  }

  static std::vector<std::string> NamesIn(const LootContainer& container) {
    std::vector<std::string> names;
    for (const Item& stack : container.Stacks()) names.push_back(stack.itemName);
    return names;
  }

  // This is the game's own running counter for the first place, not a recount, so it shows a thing
  // counted twice or not given back.
  static int Taken() { return Refs().totalSteelItems.front(); }

  void SaveAndRestart() {
    // A failed assertion leaves only this helper: the restart is skipped, but the calling test
    // goes on.
    ASSERT_TRUE(Loot().SaveData(true));
    RestartCity();
  }
};

TEST_F(LootTest, ABagFillsToTheBrimAndNoFurther) {
  EXPECT_FALSE(Level().isNewCreditsPanelOpen);
  Steal({"Laptop", "Stand mixer", "Tablet", "Red wine"});
  // The four things fill the bag to exactly 12, which must not yet bring up the warning; the next
  // one does.
  EXPECT_EQ(Loot().CurrentBag().Weight(), 12);
  Play("expect not shown bagFullPannel");

  Steal({"Smartphone"});
  EXPECT_FALSE(Named("Smartphone").isItemStole);
  Play("expect event GP_Bag_1_Full\n tap bagFullOkBtn\n key I\n tap drop");
  // Dropping takes the first stack, here the Laptop, and lowers the count from 4 to 3.
  EXPECT_THAT(NamesIn(Loot().CurrentBag()), ElementsAre("Stand mixer", "Tablet", "Red wine"));
  EXPECT_EQ(Taken(), 3);

  // Three more drops empty the bag, which has to close the panel and end the pause. The wait gives
  // the things time to reach the ground.
  Play("tap drop\n tap drop\n tap drop\n expect not shown inventoryPanel\n wait 3");
  EXPECT_FALSE(Level().isPaused);
  EXPECT_NEAR(Named("Laptop").Owner().Position().y, 0, 0.5f);
}

TEST_F(LootTest, ADroppedTvLandsAndCanBeTakenAgain) {
  Play(R"(stage at jefferson/entrance
          use "Large TV"
          walk jefferson/entrance
          key G
          wait 3
          expect not shown dropShownItemBtn)");
  EXPECT_EQ(Taken(), 0);
  Play("use \"Large TV\"\n expect shown dropShownItemBtn");
}

TEST_F(LootTest, ATrunkHoldsFourAndKeepsThemInASave) {
  // The trunk takes four, so the fifth round picks a thing up and finds no room for it.
  for (int count = 0; count < 5; ++count) {
    Lying(/*isLarge=*/true).front()->PickUpItem();
    Loot().DropAndPlaceItemInCar(kFirstCar);
  }
  Play("expect event GP_CarTrunkFull");
  // What lies in the trunk is not counted as taken. The 1 is the fifth thing, which was picked up
  // but not stowed.
  EXPECT_EQ(Taken(), 1);

  SaveAndRestart();
  EXPECT_EQ(Loot().itemsCarTrunk[kFirstCar].Count(), 4);
  // The fifth was not in the trunk when the game was saved, so it lies in its place again after
  // the load.
  EXPECT_EQ(Lying(/*isLarge=*/true).size(), 1u);
  // It goes back into the gap that it left.
  const Vec3 slot = Named("Large TV").Owner().LocalPosition();
  Play(R"(use trunkLid
          wait 2.5
          use "Large TV"
          expect shown dropShownItemBtn
          use DigiPlcement
          expect not shown dropShownItemBtn)");
  // The position is relative to the parent and compared exactly: the TV must return to its own gap
  // and not to the next free one.
  EXPECT_EQ(Named("Large TV").Owner().LocalPosition(), slot);
  EXPECT_EQ(Taken(), 0);
}

// One who opens a trunk sees what he has put in it, and nothing pokes out through the car.
TEST_F(LootTest, WhatLiesInATrunkShowsItsBroadSideWithinIt) {
  constexpr float kTolerance = 0.03f;
  const struct {
    Object& car;
    const char* model;
  } trunks[] = {{*Refs().newCarok, "saloon"}, {*Refs().offroadTruck, "truck"}};
  const std::vector<StealableItem*> large = Lying(/*isLarge=*/true);
  ASSERT_GE(large.size(), 2u);
  for (std::size_t index = 0; index < large.size(); ++index) {
    StealableItem& item = *large[index];
    // The index is used both for the table above and as the car number, so the table has to keep
    // the order of the trunks: the saloon is 0 and the truck 1.
    const int trunk = static_cast<int>(index % 2);
    const CarShape shape = CarShape::Load(trunks[trunk].model);
    Bounds room = shape.Trunk();
    room.min -= kTolerance;
    room.max += kTolerance;
    // What stands on an open bed may rise above its sides.
    if (shape.offRoad) room.max.y = kInfinity;
    item.PickUpItem();
    Loot().DropAndPlaceItemInCar(trunk);
    const Object& object = item.Owner();
    const Bounds model = object.Get<MeshRenderer>().GetMesh()->LocalBounds();
    // Takes the model's box from its own space to the world and from there into the car's, where
    // it can be compared with the trunk however the car stands.
    const Bounds inCar =
        model.Transformed(glm::inverse(trunks[trunk].car.WorldMatrix()) * object.WorldMatrix());
    EXPECT_TRUE(room.Contains(inCar.min) && room.Contains(inCar.max)) << item.ItemName;

    // A car's +z is its nose: from behind one sees the top and the back of what lies there.
    const Vec3 seen = inCar.Size();
    // Only the x part of carScale is used, so the check relies on a scale that is equal on all
    // axes.
    const Vec3 size = model.Size() * item.carScale.x * PlaceItemInCar::kScale;
    std::array sides{size.x, size.y, size.z};
    std::ranges::sort(sides);
    // After sorting, the two longest sides span the broad face. A thing of 0.1 x 0.6 x 1 has a
    // broad face of 0.6 and must show at least 0.3; with its 0.1 side across the car it would show
    // at most 0.1 and fail.
    EXPECT_GE(std::max(seen.x * seen.z, seen.x * seen.y), sides[1] * sides[2] / 2) << item.ItemName;
  }
}

TEST_F(LootTest, CashCountsOnceAndIsInASaveMadeDuringItsCount) {
  const int amount = Named("Cash").price;
  // The second pick-up of the same cash must add nothing.
  Steal({"Cash", "Cash"});
  // Saves at once, while the money is still being counted up, so the save has to hold the full
  // amount and not the figure reached so far.
  SaveAndRestart();
  EXPECT_EQ(Level().totalMoney, amount);
  EXPECT_FALSE(Named("Cash").Owner().IsActive());
  // Cash goes straight to the sold counter and never stays in the taken one.
  EXPECT_EQ(Refs().totalSoldItemsFromHouse.front(), 1);
  EXPECT_EQ(Taken(), 0);
}

TEST_F(LootTest, ALargeThingLeftOnTheDeskIsCountedOnceAndItsSaleIsSavedWithItsMoney) {
  Steal({"Large TV"});
  // The TV is put down at the counter and picked up again, which must leave the count at 1.
  Play(R"(stage at pawn_shop/counter
          key X
          wait 1
          tap viewerCloseBtn
          use "Large TV"
          walk pawn_shop/counter)");
  EXPECT_EQ(Taken(), 1);
  Play("sell 1\n expect money < 1400");
  // Read while the price of 1400 is still to come, so the restored total has to be this figure
  // plus the whole price.
  const int rewards = Level().totalMoney;
  SaveAndRestart();
  EXPECT_EQ(Level().totalMoney, rewards + 1400);
  EXPECT_FALSE(Named("Large TV").Owner().IsActive());
}

TEST_F(LootTest, NeitherLoadedLootNorTheMoneyOfASavedSaleCountsAsUnsaved) {
  Steal({"Desk clock"});
  SaveAndRestart();
  // Loading puts the clock back into the bag, which must not look like a new theft.
  EXPECT_FALSE(Level().isStealSomeThing || Level().isMoneyChange);
  Steal({"Large TV"});
  const int money = Level().totalMoney;
  // The target is worked out from the money at hand, and the script waits until the whole price is
  // paid before the flags are read.
  Play("stage at pawn_shop/counter\nsell 1\nuntil money >= " + std::to_string(money + 1400));
  EXPECT_FALSE(Level().isStealSomeThing || Level().isMoneyChange);
}

TEST_F(LootTest, AnEquippedBagOutOfRangeIsTheFirst) {
  // The game is left first, so that the staged values are there when the next one reads its
  // preferences.
  session.Quit();
  session.StagePreference("CurrentSelectedBag", 0);
  session.StagePreference("IsBag0", 2);
  Play("include parts/continue.play\nexpect text 12L");
}

TEST_F(LootTest, AVideoPaysHalfAsMuchAgainAndTheLastSaleEndsTheVisit) {
  Steal({"Desk clock"});
  // The clock is worth 45, and half as much again makes 67.5. The fraction is lost when the money
  // is paid, which gives 67, and the experience counts only the plain 45.
  Play(R"(stage at pawn_shop/counter
          key X
          tap sell
          expect text 67.5
          tap sell2xButton
          until money = 67
          until not shown inventoryPanel
          expect pref currentXP = 45
          walk pawn_shop
          expect shown saveOnshop)");
  EXPECT_FALSE(Level().isPaused);
}

TEST_F(LootTest, TheBoxAndItsLootComeBackFromASave) {
  Steal({"Laptop", "Tablet"});
  Loot().StorageBtnClick();
  Play("tap moveBtn\n tap StoragePannelClose");
  // The box is saved while it is being carried. One of the two things was moved into it, but both
  // still count as taken.
  Level().pickBox(true);
  SaveAndRestart();
  EXPECT_EQ(Loot().itemsCarBox.Count(), 1);
  EXPECT_EQ(Taken(), 2);

  Play(R"(key G
          wait 2
          use dropAbleBox
          expect shown dropBoxBtn
          stage at pawn_shop/counter
          sell all
          expect money >= 1160)");
  EXPECT_EQ(Taken(), 0);
}

TEST_F(LootTest, ADamagedSaveRestoresWhatItCan) {
  Steal({"Laptop"});
  ASSERT_TRUE(Loot().SaveData(true));
  const auto file = SlotFile(CurrentSlot());
  SaveableItems1 save = SaveableItems1::FromJson(ReadFile(file).value());
  // Unusable keys are skipped without spoiling the rest of the load. The TV's key is genuine, but
  // a large thing does not belong in a bag, nor does it end up in the hands.
  save.itemsInBag1 = {"x_99999", "x_-1", "x", "a_b_3", Named("Large TV").uniqueKey};
  // The Laptop is also in the bag, and the Tablet is listed twice. Each thing comes back once, so
  // the box holds one and the count is 2.
  save.itemsCarBox = {Named("Laptop").uniqueKey, Named("Tablet").uniqueKey,
                      Named("Tablet").uniqueKey};
  save.currentBag = -7;
  ReplaceFile(file, save.ToJson());
  RestartCity();
  EXPECT_THAT(NamesIn(Loot().CurrentBag()), ElementsAre("Laptop"));
  EXPECT_EQ(Loot().itemsCarBox.Count(), 1);
  EXPECT_TRUE(Loot().isShownItemPlaceEmpty);
  EXPECT_EQ(Taken(), 2);
}

TEST_F(LootTest, ARestockIsScheduledOnlyAboveHalfAndKeepsItsTime) {
  // With ten things in the house, five sold is exactly half and schedules nothing; the sixth does.
  Refs().totalItemInHouse.front() = 10;
  const auto saveWithSold = [](int sold) {
    Refs().totalSoldItemsFromHouse.front() = sold;
    Loot().SaveData(true);
    // Returns a copy, so the record kept from one save is not changed by the next.
    return Refs().houseRestoreData.front();
  };
  EXPECT_EQ(saveWithSold(5).Schedualed, 0);
  const HouseRestoreData scheduled = saveWithSold(6);
  EXPECT_EQ(scheduled.Schedualed, 1);
  // Moves the clock on, so that a restock scheduled anew would get a different time.
  Play("stage clock 3");
  EXPECT_EQ(saveWithSold(7).restoreTime, scheduled.restoreTime);
}

TEST_F(LootTest, BagsAreBoughtAndOnlyEverGrow) {
  // The money is exactly the price of bag 4: bag 6 is refused before it, and nothing is left after
  // it. Equipping the smaller bag 3 must then leave the preference at 4.
  Play(R"(stage money 5000
          key P
          tap buyBag6
          tap shortOfMoneyOkBtn
          tap buyBag4
          expect text "purchased 40 Liter"
          tap purchaseOkBtn
          tap equipBag3
          tap smallerBagOkBtn
          expect pref CurrentSelectedBag = 4
          expect money = 0
          key Esc)");
  EXPECT_EQ(Loot().maxBagWeight, 40);
  EXPECT_FALSE(Level().isNewCreditsPanelOpen);
}

TEST_F(LootTest, TheHouseCostsExactlyItsPrice) {
  Level().ShowBuyHouseBtn(true);
  Play(R"(stage money 69999
          key H
          tap housePurchaseBtn
          expect text "Insufficient Money"
          tap houseOkBtn
          stage money 70000
          tap housePurchaseBtn
          expect text "You Bought The House"
          expect money = 0
          tap houseOkBtn
          expect not shown houseInfoPanel)");
}

TEST_F(LootTest, LootGlowsIndoorsAndOnlyTheFirstScanIsFree) {
  const auto glowing = [] {
    return std::ranges::count_if(World::Get().All<AnimateGlow>(), &Component::IsEnabled);
  };
  Play("stage at jefferson/entrance\n wait 2");
  // The glow is limited to a set number of things, however many lie in the house.
  EXPECT_EQ(glowing(), HouseItemInformation::Instance()->numberOfItemsToglow);

  // What is already stolen must drop out of the scan's list.
  Steal({"Laptop"});
  Play(R"(key C
          until shown scanPanelCloseBtn
          expect text "Large TV"
          expect not text Laptop
          key Esc
          expect shown scanBtnAdIcon
          stage at jefferson
          wait 3
          expect not shown scanGamplayBtn)");
  EXPECT_EQ(glowing(), 0);
}

TEST_F(LootTest, TheProgressScreenGivesTheCrosshairBack) {
  // Gives the progress screen something to list.
  Steal({"Laptop"});
  Play(R"(key O
          until shown progressOkBtn
          wait 2
          expect text Laptop
          key Enter
          expect shown crossHair)");
}

}  // namespace
}  // namespace morvane
