#pragma once

namespace morvane {

class Object;
struct City;
struct Place;

/// The graph of road points, and the NavigationManager that draws routes over it.
class RouteGraph {
 public:
  explicit RouteGraph(const City& city);

  /// A new point in the middle of the road in front of a place.
  Object& AddPointBefore(const Place& place) const;

 private:
  const City& city_;
  Object& points_;
};

}  // namespace morvane
