/*
 * Turns the road network's route nodes into linked scene objects with trigger spheres, and ties a
 * NavigationManager and its line to the minimap. The constructor makes the points that
 * AddPointBefore later searches. That method projects a gate onto the nearest road and links a new
 * point to those on either side, so points from earlier calls count as neighbours too.
 */
#include "scenes/city/routes.h"

#include <algorithm>

#include "core/layers.h"
#include "platform/kits/minimap/minimap.h"
#include "platform/physics/collider.h"
#include "platform/render/line_renderer.h"
#include "scenes/city/city.h"
#include "scenes/city/road_network.h"
#include "vehicles/navigation_manager.h"
#include "vehicles/route_graph.h"

namespace morvane {
namespace {

/// Wide enough to feel one who walks on the pavement.
constexpr float kPointRadius = kLotDistance + 0.5f;
constexpr float kDeepUnderground = -18;
constexpr Color kLineColor = Rgb(0x4CF046);

NodeInfo& AddPoint(Object& points, std::string name, Vec3 position) {
  Object& point = points.AddChild(std::move(name));
  point.SetPosition(position);
  point.Add<SphereCollider>(kPointRadius).SetTrigger(true);
  return point.Add<NodeInfo>();
}

}  // namespace

RouteGraph::RouteGraph(const City& city)
    : city_(city), points_(World::Get().Create("NavigationPointsParent")) {
  points_.SetLayer(layers::kMap);
  Object& holder = city.hub.AddChild("NavigationManager");
  holder.SetLayer(layers::kMap);
  auto& navigation = holder.Add<NavigationManager>();
  navigation.NavigationPointsParent = points_;
  navigation.line = holder.Add<LineRenderer>();
  navigation.line->color = kLineColor;
  city.minimap->route = navigation.line;

  for (const RouteNode& node : city.roads.RouteNodes()) {
    const int index = points_.ChildCount();
    NodeInfo& point = AddPoint(points_, "roadPoint", node.position);
    for (const int other : node.neighbours) {
      // The parent starts empty, so child and node indices agree. Only lower neighbours exist yet,
      // and the later node of a pair makes the link.
      if (other < index) point.addNeighbourNode(points_.Child(other).Get<NodeInfo>());
    }
    if (node.position.y < kDeepUnderground) {
      navigation.navigationPointUnderGround.push_back(point.Owner());
    }
  }
}

Object& RouteGraph::AddPointBefore(const Place& place) const {
  const Road& road = city_.roads.NearestRoad(place.Gate());
  const auto along = [&](Vec3 point) {
    return glm::dot(OnPlan(point - road.from), road.Heading());
  };
  // Holds a gate that lies past a road's end to that end.
  const float here = std::clamp(along(place.Gate()), 0.0f, road.Length());
  const Vec3 position = road.PointAt(here);

  std::vector<Object*> onRoad;
  std::ranges::copy_if(points_.Children(), std::back_inserter(onRoad), [&](const Object* point) {
    return road.Band(1).Contains(OnPlan(point->Position()));
  });
  std::ranges::sort(onRoad, {}, [&](const Object* point) { return along(point->Position()); });
  // Leaves out the first and last point, so `next - 1` exists and a failed search stops at the
  // last point, which is still valid. With points at 0, 30 and 60, a gate at 45 falls between 30
  // and 60. It relies on the road's two junctions being among the points.
  const auto next = std::ranges::find_if(onRoad.begin() + 1, onRoad.end() - 1, [&](Object* point) {
    return along(point->Position()) >= here;
  });

  NodeInfo& point = AddPoint(points_, place.id + "RoadPoint", position);
  point.addNeighbourNode((*next)->Get<NodeInfo>());
  point.addNeighbourNode((*(next - 1))->Get<NodeInfo>());
  return point.Owner();
}

}  // namespace morvane
