#pragma once

#include <array>
#include <span>
#include <vector>

#include "scenes/city/area.h"

namespace morvane {

/// The sides of a room or a building, as seen from the street: the front is nearest, at low z.
enum class WallSide { Front, Right, Back, Left };
inline constexpr std::array kWallSides{WallSide::Front, WallSide::Right, WallSide::Back,
                                       WallSide::Left};

const char* NameOf(WallSide side);
WallSide Opposite(WallSide side);
Vec3 Outwards(WallSide side);
/// The heading of whatever stands with its back to that wall.
float YawInwards(WallSide side);
/// The axis of an Area along which that side's wall runs: 0 for the front and the back.
int AxisAlong(WallSide side);

/// The x of the left or right side, or the z of the front or back.
float EdgeOf(const Area& area, WallSide side);
/// The point of one side that is at `onWall`: along it in the plan's coordinates, and up.
Vec3 PointOn(const Area& area, WallSide side, Vec2 onWall);
/// The elevation of one side, between two heights.
Area WallOf(const Area& area, WallSide side, float bottom, float top);
/// A part of one side's elevation, given a thickness on either side of the wall's line.
Bounds SlabOn(const Area& area, WallSide side, const Area& onWall, float inwards, float outwards);
Bounds Extruded(const Area& area, float bottom, float top);

/// What is left of `whole`, as rectangles.
std::vector<Area> CutOut(const Area& whole, std::span<const Area> holes);

}  // namespace morvane
