/*
 * Checks the loot that HouseItemScan lists for each numbered place, once the city is entered:
 * first its count, worth and kinds, then whether the player can reach each item, opening whatever
 * lid covers it.
 */
#include <set>

#include "loot/cupboards.h"
#include "loot/door.h"
#include "loot/house_item_scan.h"
#include "loot/stealable_item.h"
#include "platform/navigation/navigation.h"
#include "playtest/loot_words.h"
#include "playtest/walking.h"
#include "scenes/city/place_table.h"
#include "support/city_test.h"

namespace morvane {
namespace {

class LootPlacementTest : public CityTest {
 protected:
  void SetUp() override { EnterCity(); }

  static const auto& LootOf(const Place& place) {
    return HouseItemScan::Instance()->itemList.at(place.placeNumber.value());
  }

  // Toggles the lid, so a second call puts it back. The wait lets it move before anything is
  // measured.
  void Swing(Object& lid) {
    if (Door* door = lid.Find<Door>()) {
      door->OpenDoor(!door->isOpen);
    } else {
      lid.Get<Compartment>().PickUpItem();
    }
    session.Wait(2.1f);
  }

  const std::vector<Place> places = PlaceTable::Load().By(&Place::placeNumber);
};

TEST_F(LootPlacementTest, EveryPlaceHoldsItsCountAndAboutItsWorth) {
  std::set<int> kinds;
  int diamonds = 0;
  for (const Place& place : places) {
    int worth = 0;
    for (const Handle<StealableItem> item : LootOf(place)) {
      worth += item->price;
      kinds.insert(item->key);
      diamonds += item->key == kDiamondKind;
    }
    const int count = Refs().totalItemInHouse.at(*place.placeNumber);
    EXPECT_GE(count, place.itemCount) << place.id;
    // A place worth 1000 passes from 850 to 1150.
    EXPECT_NEAR(worth, place.worth, place.worth * 0.15) << place.id;
  }
  EXPECT_GE(kinds.size(), 60u);
  EXPECT_EQ(diamonds, 2);
}

TEST_F(LootPlacementTest, EverythingCanBeReachedAndAimedAt) {
  // As if he had smashed all the glass.
  for (NavBarrier* barrier : World::Get().All<NavBarrier>()) barrier->Owner().SetActive(false);
  for (const Place& place : places) {
    Play("stage at " + place.id);
    for (const Handle<StealableItem> item : LootOf(place)) {
      const Object& loot = item->Owner();
      Object* lid = playtest::LidOver(loot);
      if (lid) {
        EXPECT_TRUE(playtest::CanReach(*lid)) << lid->Path();
        Swing(*lid);
      }
      const Vec3 where = item->Owner().Root().PointToLocal(loot.Position());
      EXPECT_TRUE(playtest::CanReach(loot))
          << loot.Path() << " at " << where.x << ", " << where.y << ", " << where.z;
      // Two items may share a lid. Left open, it would be shut by the swing meant to open it for
      // the second.
      if (lid) Swing(*lid);
    }
  }
}

}  // namespace
}  // namespace morvane
