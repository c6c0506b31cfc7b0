#pragma once

namespace morvane {

class Object;
struct City;

/// Spreads cars over all the lanes. Returns the object "Traffic", of which they are the children.
Object& CreateTraffic(const City& city);

}  // namespace morvane
