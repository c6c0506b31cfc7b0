#pragma once

#include <vector>

#include "scenes/city/area.h"

namespace morvane {

/// Distances from the middle of a road to its kerb, and to the far edge of its pavement.
inline constexpr float kKerbDistance = 6;
inline constexpr float kLotDistance = 10;
/// The carriageway lies this far below the pavement and the lots, which are at ground height.
inline constexpr float kKerbHeight = 0.12f;

/// Where roads meet, bend, end or change their slope.
struct Junction {
  Vec3 position;
  std::vector<int> neighbours;
};

/// A straight stretch between two junctions, running north or east. It is level near both.
struct Road {
  Vec3 from;
  Vec3 to;
  bool hasTraffic = true;

  Vec2 Heading() const { return glm::normalize(OnPlan(to - from)); }
  float Length() const { return glm::length(OnPlan(to - from)); }
  /// All that lies within `reach` of its middle line.
  Area Band(float reach) const { return Area::Between(OnPlan(from), OnPlan(to)).Grown(reach); }
  /// The height of its pavement beside a point.
  float HeightNear(Vec2 point) const;
  /// The point `along` its middle line and `toRight` of it, at the pavement's height.
  Vec3 PointAt(float along, float toRight = 0) const;
};

/// A point of the graph that routes on the map follow, in the middle of a road.
struct RouteNode {
  Vec3 position;
  std::vector<int> neighbours;
};

/// A closed line: its last point leads back to its first.
using Loop = std::vector<Vec3>;

/// The roads of data/city/roads.json. The ground, the traffic, the walkers, the routes and the
/// map all come from it.
class RoadNetwork {
 public:
  static RoadNetwork Load();

  const std::vector<Junction>& Junctions() const { return junctions_; }
  const std::vector<Road>& Roads() const { return roads_; }
  /// The x of each avenue from the west, and the z of each street from the south.
  const std::vector<float>& Avenues() const { return avenues_; }
  const std::vector<float>& Streets() const { return streets_; }

  /// Nodes about 25 m apart. The first are the junctions, in their order.
  std::vector<RouteNode> RouteNodes() const;
  /// Lanes that keep right. Every lane with traffic belongs to one loop, and no two loops cross.
  std::vector<Loop> TrafficLoops() const;
  /// The pavement round each block and round the outside, clear of lamps and trees.
  std::vector<Loop> PavementLoops() const;
  const Road& NearestRoad(Vec3 point) const;

 private:
  int JunctionAt(Vec3 position);
  void AddRoad(Vec3 from, Vec3 to, bool hasTraffic);
  const Road& RoadBetween(int junction, int other) const;
  int RightmostTurn(int cameFrom, int junction) const;
  std::vector<std::vector<int>> Circuits() const;
  std::vector<Loop> Loops(float toRight, float cornerRadius, float lift) const;

  std::vector<float> avenues_;
  std::vector<float> streets_;
  std::vector<Junction> junctions_;
  std::vector<Road> roads_;
};

}  // namespace morvane
