/*
 * Checks the road network and the place table as they are loaded, so a change to their data can
 * fail these tests with no change to code. Places are compared with the nearest road, and the
 * route nodes are walked as a graph. The traffic and pavement loops are tested against the bands
 * between the kerbs.
 */
#include "scenes/city/road_network.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "scenes/city/place_table.h"

namespace morvane {
namespace {

TEST(RoadNetwork, EveryPlaceOpensOntoAPavementAtItsOwnHeight) {
  const RoadNetwork network = RoadNetwork::Load();
  const PlaceTable places = PlaceTable::Load();
  for (const Place& place : places.All()) {
    const Road& road = network.NearestRoad(place.Gate());
    EXPECT_NEAR(road.HeightNear(OnPlan(place.Gate())), place.position.y, 0.01f) << place.id;
    EXPECT_LT(road.Band(kLotDistance).DistanceTo(OnPlan(place.Gate())), 0.01f) << place.id;
  }
}

TEST(RoadNetwork, RoutesReachEveryNodeWithTheTutorialsTwoClosed) {
  const std::vector<RouteNode> nodes = RoadNetwork::Load().RouteNodes();
  // Nodes 7 and 149 are named below, so 149 has to be a valid index.
  ASSERT_GE(nodes.size(), 150u);
  // Nodes 7 and 149 count as reached from the start but are not put in the waiting list, so the
  // walk from 0 has to get to all the others without passing through them.
  std::set<int> reached{7, 149, 0};
  for (std::vector<int> waiting{0}; !waiting.empty();) {
    const RouteNode& node = nodes[waiting.back()];
    waiting.pop_back();
    for (const int next : node.neighbours) {
      EXPECT_NEAR(glm::distance(node.position, nodes[next].position), 25, 7);
      // The insertion succeeds only the first time a node is met, which is what ends the walk on a
      // graph with cycles.
      if (reached.insert(next).second) waiting.push_back(next);
    }
  }
  EXPECT_EQ(reached.size(), nodes.size());
}

TEST(RoadNetwork, TrafficKeepsRightOnGentleRoadsAndWalkersKeepToThePavement) {
  const RoadNetwork network = RoadNetwork::Load();
  const auto isOnCarriageway = [&](Vec3 point) {
    return std::ranges::any_of(network.Roads(), [&](const Road& road) {
      return road.Band(kKerbDistance).Contains(OnPlan(point));
    });
  };
  for (const Loop& loop : network.TrafficLoops()) {
    for (size_t index = 0; index < loop.size(); ++index) {
      // The modulo joins the last point to the first, so the closing step of the loop is checked
      // too.
      const Vec3 step = loop[(index + 1) % loop.size()] - loop[index];
      const Vec3 halfway = loop[index] + step / 2.0f;
      // For a step along +z with +y up, this gives -x. Road 7 units further to that side shows
      // that the traffic drives on the right half.
      const Vec3 toLeft = glm::cross(Direction(Flat(step)), kUp);
      EXPECT_TRUE(isOnCarriageway(halfway) && isOnCarriageway(halfway + toLeft * 7.0f));
      // The slope is limited to 13%: a step of 10 on the plan may rise or fall by 1.3 at most.
      EXPECT_LE(std::abs(step.y), 0.13f * glm::length(Flat(step)));
    }
  }
  for (const Loop& loop : network.PavementLoops()) {
    for (const Vec3& point : loop) {
      // Walkers cross only the mouths of the roads that have no traffic.
      EXPECT_TRUE(!isOnCarriageway(point) || !network.NearestRoad(point).hasTraffic);
    }
  }
}

}  // namespace
}  // namespace morvane
