#pragma once

#include <string>
#include <vector>

#include "core/singleton.h"
#include "platform/ui/ui_image.h"

namespace morvane {

class LineRenderer;

/// The route on the map: a line from the player along the roads to a chosen place. It is cut back
/// as he passes its points, and removed when he arrives.
class NavigationManager : public Singleton<NavigationManager> {
 public:
  static constexpr Color kRouteGreen{0, 1, 0, 1};

  /// Its children are the road points, each with a NodeInfo.
  Handle<Object> NavigationPointsParent;
  /// The points that a route may start from while the player is deep underground.
  std::vector<Handle<Object>> navigationPointUnderGround;
  Handle<LineRenderer> line;

  /// A route is shown, to the place with this id, through these points.
  bool startNavigation = false;
  std::string lastSelectedHouse;
  std::vector<Handle<Object>> paths;

  /// Names the destination of the next SetDestinationPath. The colour tints the button.
  void EndNode(Object& node, Color lc, std::string house);
  /// The map reports the place that was tapped.
  void HouseChanged(const std::string& s);
  /// The map's button: starts a route, or removes the one that leads to the tapped place.
  void SetDestinationPath();
  void RemoveDestinationPath();
  /// Replaces any route by one to `node`, which is none of the map's places.
  void RouteTo(Object& node);
  /// The road point nearest to a position.
  Object& NearestNode(Vec3 position) const;

  void PlayerDetected(Object& node);
  void ChangeIcon();

  void OnCreate() override;
  void OnAfterFrame() override;

 private:
  struct Destination {
    Handle<Object> node;
    Color color = kRouteGreen;
    std::string house;
  };

  Object& GetStartNode() const;
  void DrawPath();

  Destination pending_;
  Handle<Object> startNode;
  Handle<Object> endNode;
  Color lineColor = kRouteGreen;
  /// The place tapped last is not the one that the route leads to.
  bool isHouseChanged = false;
  Plate plainButton_;
};

}  // namespace morvane
