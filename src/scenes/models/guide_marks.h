#pragma once

// The bright marks with which the tutorials show the way. Each starts hidden.

#include <string>
#include <vector>

#include "platform/scene/object.h"

namespace morvane {

/// Blinking footprints along a line of points in the world, lying on the ground.
Object& AddFootPath(Object& parent, std::string name, const std::vector<Vec3>& way);
/// Chevrons on the road along a line of points in the world, and a large arrow at each turn over
/// the pavement, which lies `toPavement` from the road's middle.
Object& AddRoadSigns(Object& parent, std::string name, const std::vector<Vec3>& way,
                     float toPavement);
/// Points down at its object's origin, bobbing.
Object& AddDownArrow(Object& parent, std::string name, float length);
/// A ring on the ground with rising sparks, and a trigger that feels the player.
Object& AddMarker(Object& parent, std::string name, float radius);
/// An outline on the ground, `size` along x and z.
Object& AddParkingBay(Object& parent, std::string name, Vec2 size);

}  // namespace morvane
