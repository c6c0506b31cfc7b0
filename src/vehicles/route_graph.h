#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace morvane {

class NodeInfo;

/// One edge of the route graph.
struct NodeValue {
  Handle<NodeInfo> node;
  float distance = 0;
};

/// A point on a road that routes pass through. Its trigger tells the navigation how far the player
/// has got.
class NodeInfo : public Component {
 public:
  std::vector<NodeValue> Nodes;
  /// No new route enters a point that is not.
  bool walkable = true;

  /// Joins the two both ways, by a straight line.
  void addNeighbourNode(NodeInfo& other);

  void OnTriggerEnter(Collider& other) override;
};

/// The search over a graph whose points are the children of one object.
struct ShortestPath {
  using Route = std::vector<Handle<Object>>;

  /// From `start` to `end`; `end` alone when it cannot be reached.
  static Route findShortestPath(Object& start, Object& end);
};

}  // namespace morvane
