/*
 * Checks the path search and the map screen that sets routes. Two tests ask the search directly,
 * on the city's own places or on four points made for the purpose; the other two tap through the
 * map and compare the navigation's path, its line and the place cards with what was chosen. Places
 * go by their index in the level's map icons.
 */
#include "platform/render/line_renderer.h"
#include "support/city_test.h"
#include "vehicles/navigation_manager.h"
#include "vehicles/route_graph.h"

namespace morvane {
namespace {

constexpr int kBlackMarket = 5;
constexpr int kPawnShop = 15;

class RoutesTest : public CityTest {
 protected:
  void SetUp() override { EnterCity(); }

  static NavigationManager& Navigation() { return *NavigationManager::Instance(); }
  static Object& PointOf(int mapIndex) { return *Level().mapIconInfo.at(mapIndex).point; }

  // Sums the straight legs between neighbouring points; a route of one point has length 0.
  static float LengthOf(const ShortestPath::Route& route) {
    float length = 0;
    for (std::size_t end = 1; end < route.size(); ++end) {
      length += glm::distance(route[end - 1]->Position(), route[end]->Position());
    }
    return length;
  }
};

TEST_F(RoutesTest, EveryPairOfPlacesHasARouteThatIsEquallyLongBothWays) {
  std::vector<Handle<Object>> points{Refs().safePlaceDestination};
  for (const MapIconInfo& place : Level().mapIconInfo) points.push_back(place.point);
  for (auto from = points.begin(); from != points.end(); ++from) {
    // Starts at `from`, so a place is also paired with itself and no pair comes up twice. The way
    // back is measured inside.
    for (auto to = from; to != points.end(); ++to) {
      SCOPED_TRACE((*from)->Name() + " to " + (*to)->Name());
      const auto route = ShortestPath::findShortestPath(**from, **to);
      ASSERT_EQ(route.front(), *from);
      ASSERT_EQ(route.back(), *to);
      EXPECT_NEAR(LengthOf(route), LengthOf(ShortestPath::findShortestPath(**to, **from)), 0.1f);
    }
  }
}

TEST_F(RoutesTest, TheSearchTakesTheShortestChainAndAvoidsClosedPoints) {
  const auto add = [](Vec3 position) -> NodeInfo& {
    Object& point = World::Get().Create("point");
    point.SetPosition(position);
    return point.Add<NodeInfo>();
  };
  // The detour's middle is settled first, and is already next to the end.
  NodeInfo& start = add({0, 0, 0});
  // By the detour the way is 1 + 11 = 12, by the direct point 5 + 5 = 10. A search that stopped as
  // soon as the detour showed it the end would return the longer one.
  NodeInfo& detour = add({-1, 0, 0});
  NodeInfo& direct = add({5, 0, 0});
  NodeInfo& end = add({10, 0, 0});
  for (NodeInfo* middle : {&detour, &direct}) {
    middle->addNeighbourNode(start);
    middle->addNeighbourNode(end);
  }
  const auto route = [&] { return ShortestPath::findShortestPath(start.Owner(), end.Owner()); };
  EXPECT_EQ(route().at(1), Handle(direct.Owner()));
  direct.walkable = false;
  EXPECT_EQ(route().at(1), Handle(detour.Owner()));
  detour.walkable = false;
  // With both middles closed there is no way through, and the answer is the end alone, without the
  // start.
  EXPECT_THAT(route(), testing::ElementsAre(Handle(end.Owner())));
}

TEST_F(RoutesTest, TheButtonSetsReplacesAndRemovesARouteWhichShrinksOnTheWay) {
  Play("key M\ntap \"pawn_shopPin icon\"\nwait 0.3\ntap \"set destination\"");
  EXPECT_TRUE(Level().isPaused);
  EXPECT_EQ(Navigation().paths.back(), Handle(PointOf(kPawnShop)));
  Play("tap \"black_marketPin icon\"\ntap \"set destination\"\nkey M\nstage car 0");
  EXPECT_EQ(Navigation().paths.back(), Handle(PointOf(kBlackMarket)));

  const std::size_t whole = Navigation().line->points.size();
  const Vec3 onTheWay = Navigation().paths.at(4)->Position();
  Play(fmt::format("drive {},{},{}", onTheWay.x, onTheWay.y, onTheWay.z));
  // Reaching point 4 of the path drops the four before it, 0 to 3, from the line.
  EXPECT_EQ(Navigation().line->points.size(), whole - 4);

  // The map opens on the card of the route's place.
  Play("key M\nwait 0.3\ntap \"remove destination\"\nexpect text \"set destination\"");
  EXPECT_TRUE(Navigation().line->points.empty());
}

TEST_F(RoutesTest, ACardTellsOfMissingToolsStockAndTheHouseForSale) {
  constexpr int kScrewDriver = 3;
  constexpr int kWireCutter = 2;
  // The knife does the crowbar's job.
  Play("stage device 5\nkey M\ntap \"jewelleryPin icon\"\nexpect shown mapInfoLocked");
  EXPECT_THAT(Level().requiredToolIndex, testing::ElementsAre(kScrewDriver, kWireCutter));

  Refs().totalSoldItemsFromHouse.at(2) = 3;
  Refs().totalSteelItems.at(2) = 2;
  // The 3 and the 2 set above add up to the 5 of 5/30.
  Play("tap \"shawPin icon\"\nexpect text 5/30\nexpect not shown mapInfoLocked");

  Play("tap \"dream_housePin icon\"\nexpect text \"Your Dream House\"");
  Level().IshouseBaught = true;
  Play("tap \"dream_housePin icon\"\nexpect not text \"Your Dream House\"");
}

}  // namespace
}  // namespace morvane
