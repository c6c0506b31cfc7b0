/*
 * Joins road points into a two-way graph and finds the shortest route by Dijkstra's algorithm,
 * while the points' triggers report to NavigationManager.
 */
#include "vehicles/route_graph.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "vehicles/navigation_manager.h"

namespace morvane {

void NodeInfo::addNeighbourNode(NodeInfo& other) {
  const float distance = glm::distance(Owner().Position(), other.Owner().Position());
  Nodes.push_back({other, distance});
  other.Nodes.push_back({this, distance});
}

void NodeInfo::OnTriggerEnter(Collider& /*other*/) {
  NavigationManager::Instance()->PlayerDetected(Owner());
}

ShortestPath::Route ShortestPath::findShortestPath(Object& start, Object& end) {
  struct Step {
    Object* point;
    Object* parentNode;
  };
  std::multimap<float, Step> open{{0, {&start, nullptr}}};
  std::unordered_map<Object*, Object*> settled;
  for (; !open.empty() && !settled.contains(&end); open.erase(open.begin())) {
    const auto [weight, step] = *open.begin();
    // A point may be queued several times. Its first turn has the least weight, so later ones are
    // dropped.
    if (!settled.emplace(step.point, step.parentNode).second) continue;
    for (const NodeValue& edge : step.point->Get<NodeInfo>().Nodes) {
      if (!edge.node->walkable) continue;
      open.insert({weight + edge.distance, {&edge.node->Owner(), step.point}});
    }
  }

  Route result;
  // For an end that was not reached, the lookup inserts null and the walk stops after that one
  // point.
  for (Object* point = &end; point; point = settled[point]) result.push_back(point);
  std::ranges::reverse(result);
  return result;
}

}  // namespace morvane
