/*
 * Builds the city's graph of junctions and straight roads from data and derives from it the lines
 * that others follow. Load lays a level grid first, then adds the listed roads; ends with equal
 * positions share a junction. One formula gives the height along a road, for route nodes and loops
 * alike. Loops come from walking directed legs, taking the rightmost turn at each junction, then
 * shifting that path sideways and rounding its corners. Lookups expect a match, so roads and
 * junctions have to be added through AddRoad.
 */
#include "scenes/city/road_network.h"

#include <algorithm>
#include <set>

#include "platform/storage/data_file.h"

namespace morvane {
namespace {

/// A slope sets in over this length, so that a fast car neither flies nor scrapes.
constexpr float kSlopeEasing = 12;
constexpr float kSteepestGrade = 0.13f;
constexpr float kNodeSpacing = 25;
constexpr float kLoopSpacing = 15;
constexpr int kCornerSteps = 4;
/// Leaves room for a car to pass between the two streams.
constexpr float kLaneDistance = 3.1f;
constexpr float kLaneCornerRadius = 6;
constexpr float kWalkDistance = 8.6f;
constexpr float kWalkCornerRadius = 1;

// A quarter turn clockwise on the plan: north {0, 1} gives east {1, 0}.
Vec2 RightOf(Vec2 heading) {
  return {heading.y, -heading.x};
}

/// The length over which a road would climb if it had its steepest grade throughout.
float ClimbLength(const Road& road) {
  // Level ends take kLotDistance each, and easing takes kSlopeEasing more: a road of 100 leaves
  // 68.
  return road.Length() - 2 * kLotDistance - kSlopeEasing;
}

void CheckRoad(const Road& road, const DataNode& point) {
  // Exactly one of x and z may differ. If neither does, the road has no length on the plan and
  // Heading has no direction.
  if ((road.from.x == road.to.x) == (road.from.z == road.to.z)) {
    point.Fail("must lie due north, east, south or west of the point before");
  }
  const float rise = std::abs(road.to.y - road.from.y);
  // Tests for a rise first, because a short road has a negative climb length: a level one of 20
  // gives -12, and 0 > -1.56 would refuse it.
  if (rise > 0 && rise > kSteepestGrade * ClimbLength(road)) point.Fail("is too steep a climb");
}

}  // namespace

float Road::HeightNear(Vec2 point) const {
  // Also keeps level roads, however short, away from the division by `climb` below.
  if (from.y == to.y) return from.y;
  // The run covered so far by a slope that sets in gently at 0.
  const auto easedRun = [](float distance) {
    const float easing = std::clamp(distance, 0.0f, kSlopeEasing);
    // A parabola up to 12, then a straight line. Both give 6 and a gradient of 1 where they meet,
    // so there is no kink.
    return easing * easing / (2 * kSlopeEasing) + std::max(distance - kSlopeEasing, 0.0f);
  };
  const float along = glm::dot(point - OnPlan(from), Heading()) - kLotDistance;
  const float climb = ClimbLength(*this);
  // Subtracting the same curve, shifted by `climb`, levels the slope out again. On a road of 100,
  // `along` is 40 at the middle, giving 34 / 68, half the rise; at 80 it gives (74 - 6) / 68, the
  // whole of it.
  return glm::mix(from.y, to.y, (easedRun(along) - easedRun(along - climb)) / climb);
}

Vec3 Road::PointAt(float along, float toRight) const {
  const Vec2 point = OnPlan(from) + Heading() * along + RightOf(Heading()) * toRight;
  return AtHeight(point, HeightNear(point));
}

RoadNetwork RoadNetwork::Load() {
  const DataNode file = DataNode::Load("city/roads.json");
  file.AllowOnly({"avenues", "streets", "roads"});
  RoadNetwork network;
  const auto& avenues = network.avenues_ = file["avenues"].As<std::vector<float>>();
  const auto& streets = network.streets_ = file["streets"].As<std::vector<float>>();
  if (!std::ranges::is_sorted(avenues)) file["avenues"].Fail("must run from west to east");
  if (!std::ranges::is_sorted(streets)) file["streets"].Fail("must run from south to north");

  for (size_t street = 0; street < streets.size(); ++street) {
    for (size_t avenue = 0; avenue < avenues.size(); ++avenue) {
      const Vec3 crossing(avenues[avenue], 0, streets[street]);
      // A crossing is joined only to those west and south of it, so no stretch of the grid is
      // added from both ends.
      if (avenue > 0) network.AddRoad({avenues[avenue - 1], 0, crossing.z}, crossing, true);
      if (street > 0) network.AddRoad({crossing.x, 0, streets[street - 1]}, crossing, true);
    }
  }
  for (const auto& [name, road] : file["roads"].Members()) {
    road.AllowOnly({"points", "traffic"});
    const std::vector<DataNode> points = road["points"].Items();
    for (size_t index = 1; index < points.size(); ++index) {
      network.AddRoad(points[index - 1].As<Vec3>(), points[index].As<Vec3>(),
                      road["traffic"].As<bool>());
      CheckRoad(network.roads_.back(), points[index]);
    }
  }
  return network;
}

int RoadNetwork::JunctionAt(Vec3 position) {
  // Compares exact coordinates, height included: roads that merely cross, or pass above one
  // another, are not joined.
  const auto found = std::ranges::find(junctions_, position, &Junction::position);
  if (found != junctions_.end()) return static_cast<int>(found - junctions_.begin());
  junctions_.push_back({.position = position});
  return static_cast<int>(junctions_.size()) - 1;
}

void RoadNetwork::AddRoad(Vec3 from, Vec3 to, bool hasTraffic) {
  // Keeps the rule that a road runs north or east, on which Heading and the sign of `toRight`
  // depend.
  if (to.x < from.x || to.z < from.z) std::swap(from, to);
  const int start = JunctionAt(from);
  const int end = JunctionAt(to);
  junctions_[start].neighbours.push_back(end);
  junctions_[end].neighbours.push_back(start);
  roads_.push_back({.from = from, .to = to, .hasTraffic = hasTraffic});
}

const Road& RoadNetwork::RoadBetween(int junction, int other) const {
  const Vec3 one = junctions_[junction].position;
  const Vec3 another = junctions_[other].position;
  // Callers pass a junction and one of its neighbours, so there is a match. Both orders are tried,
  // since a road is stored in one direction only.
  return *std::ranges::find_if(roads_, [&](const Road& road) {
    return (road.from == one && road.to == another) || (road.from == another && road.to == one);
  });
}

const Road& RoadNetwork::NearestRoad(Vec3 point) const {
  return *std::ranges::min_element(
      roads_, {}, [&](const Road& road) { return road.Band(0).DistanceTo(OnPlan(point)); });
}

std::vector<RouteNode> RoadNetwork::RouteNodes() const {
  std::vector<RouteNode> nodes;
  // Junctions go in first, so their indices carry over and nodeAt finds them before any node added
  // later.
  for (const Junction& junction : junctions_) nodes.push_back({.position = junction.position});
  const auto join = [&](int one, int other) {
    nodes[one].neighbours.push_back(other);
    nodes[other].neighbours.push_back(one);
  };
  const auto nodeAt = [&](Vec3 position) {
    return std::ranges::find(nodes, position, &RouteNode::position) - nodes.begin();
  };

  for (const Road& road : roads_) {
    // Rounds to the nearest count: a road of 60 gets 2 steps of 30 and one node between its ends,
    // while one of 30 gets 1 step and none.
    const int steps = std::max(1L, std::lround(road.Length() / kNodeSpacing));
    int previous = nodeAt(road.from);
    for (int step = 1; step < steps; ++step) {
      const int added = static_cast<int>(nodes.size());
      nodes.push_back({.position = road.PointAt(road.Length() * step / steps)});
      join(previous, added);
      previous = added;
    }
    join(previous, nodeAt(road.to));
  }
  return nodes;
}

int RoadNetwork::RightmostTurn(int cameFrom, int junction) const {
  const Vec3 here = junctions_[junction].position;
  const float arrival = YawOf(here - junctions_[cameFrom].position);
  // Turning back is the fallback, for a dead end or where no other road has traffic.
  int best = cameFrom;
  float bestTurn = -180;
  for (const int next : junctions_[junction].neighbours) {
    if (next == cameFrom || !RoadBetween(junction, next).hasTraffic) continue;
    const float turn = DeltaAngle(arrival, YawOf(junctions_[next].position - here));
    if (turn > bestTurn) {
      best = next;
      bestTurn = turn;
    }
  }
  return best;
}

/// The junctions passed by whoever always takes the rightmost turn, for each such round trip.
std::vector<std::vector<int>> RoadNetwork::Circuits() const {
  std::vector<std::vector<int>> circuits;
  std::set<std::pair<int, int>> travelled;
  for (int start = 0; start < std::ssize(junctions_); ++start) {
    for (const int neighbour : junctions_[start].neighbours) {
      if (!RoadBetween(start, neighbour).hasTraffic) continue;
      std::vector<int> circuit;
      std::pair leg{start, neighbour};
      // A failed insert ends a circuit that has come round, and also skips a leg that an earlier
      // circuit used. Legs are directed, so a road can serve one circuit each way.
      while (travelled.insert(leg).second) {
        circuit.push_back(leg.first);
        leg = {leg.second, RightmostTurn(leg.first, leg.second)};
      }
      if (!circuit.empty()) circuits.push_back(std::move(circuit));
    }
  }
  return circuits;
}

std::vector<Loop> RoadNetwork::Loops(float toRight, float cornerRadius, float lift) const {
  std::vector<Loop> loops;
  for (const std::vector<int>& circuit : Circuits()) {
    Loop& loop = loops.emplace_back();
    for (size_t leg = 0; leg < circuit.size(); ++leg) {
      // Wraps round, so the last legs see the first junctions again and the loop closes without
      // repeating a point.
      const auto junction = [&](size_t ahead) { return circuit[(leg + ahead) % circuit.size()]; };
      const auto place = [&](size_t ahead) { return OnPlan(junctions_[junction(ahead)].position); };
      const Road& road = RoadBetween(junction(0), junction(1));
      const auto add = [&](Vec2 point) {
        loop.push_back(AtHeight(point, road.HeightNear(point) + lift));
      };

      const Vec2 heading = glm::normalize(place(1) - place(0));
      const Vec2 offset = RightOf(heading) * toRight;
      // Rounds down: a road of 50 gets 3 steps and so 2 points, and one under 30 gets none,
      // leaving only what its junctions add.
      const int steps = static_cast<int>(road.Length() / kLoopSpacing);
      for (int step = 1; step < steps; ++step) {
        add(glm::mix(place(0), place(1), static_cast<float>(step) / steps) + offset);
      }

      const Vec2 onward = glm::normalize(place(2) - place(1));
      if (glm::dot(heading, onward) > 0.5f) {
        add(place(1) + offset);
        continue;
      }
      // Where the two shifted lanes meet. Turning from north to east with 3.1 to the right, it
      // lies at (3.1, -3.1) from the junction. With a radius of 6 the pivot is at (9.1, -9.1), and
      // the arc runs from (3.1, -9.1) to (9.1, -3.1), one end on each lane.
      const Vec2 corner = place(1) + offset + RightOf(onward) * toRight;
      const Vec2 pivot = corner + (onward - heading) * cornerRadius;
      for (int step = 0; step <= kCornerSteps; ++step) {
        const float angle = kPi / 2 * step / kCornerSteps;
        add(pivot + (heading * std::sin(angle) - onward * std::cos(angle)) * cornerRadius);
      }
    }
  }
  return loops;
}

std::vector<Loop> RoadNetwork::TrafficLoops() const {
  return Loops(kLaneDistance, kLaneCornerRadius, -kKerbHeight);
}

std::vector<Loop> RoadNetwork::PavementLoops() const {
  // Between the kerb at 6 and the lots at 10. It follows the same circuits as the cars, so roads
  // without traffic get no such loop.
  return Loops(kWalkDistance, kWalkCornerRadius, 0);
}

}  // namespace morvane
