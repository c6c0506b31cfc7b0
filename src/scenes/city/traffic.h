#pragma once

namespace morvane {

class Object;
class RoadNetwork;

/// Spreads cars over all the lanes. Returns the object "Traffic", of which they are the children.
Object& CreateTraffic(const RoadNetwork& roads);

}  // namespace morvane
