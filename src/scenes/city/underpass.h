#pragma once

#include "scenes/city/place_table.h"
#include "scenes/city/road_network.h"

namespace morvane {

/// The way east out of town: a ramp that sinks through an open cutting, goes on as a tunnel and
/// ends in a hall.
struct Underpass {
  static constexpr float kCuttingLength = 60;
  static constexpr float kHeadroom = 5.5f;

  Underpass(const PlaceTable& places, const RoadNetwork& roads)
      : hall(places.Get("underpass").lot),
        ramp(roads.NearestRoad(places.Get("underpass").Gate())),
        cutting{OnPlan(ramp.PointAt(kLotDistance, kLotDistance)),
                OnPlan(ramp.PointAt(kLotDistance + kCuttingLength, -kLotDistance))},
        tunnel{{cutting.max.x, cutting.min.y}, {hall.min.x, cutting.max.y}} {}

  float FloorAt(float x) const { return ramp.HeightNear({x, ramp.from.z}); }
  float CeilingAt(float x) const { return FloorAt(x) + kHeadroom; }

  Area hall;
  Road ramp;
  Area cutting;
  Area tunnel;
};

}  // namespace morvane
