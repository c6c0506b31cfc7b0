/*
 * Converts between rectangles on the plan, whose axes are x and z, and elevations of their walls,
 * whose axes are the distance along the wall and the height. The functions depend on the order of
 * WallSide, which runs round the building and indexes the arrays here.
 */
#include "bake/places/wall_side.h"

namespace morvane {

const char* NameOf(WallSide side) {
  return std::array{"front", "right", "back", "left"}[static_cast<int>(side)];
}

WallSide Opposite(WallSide side) {
  // Two places on in that order is the far side: Left is 3, and (3 + 2) % 4 = 1 is Right.
  return kWallSides[(static_cast<int>(side) + 2) % kWallSides.size()];
}

Vec3 Outwards(WallSide side) {
  return std::array{-kForward, kRight, kForward, -kRight}[static_cast<int>(side)];
}

float YawInwards(WallSide side) {
  return YawOf(-Outwards(side));
}

int AxisAlong(WallSide side) {
  return side == WallSide::Front || side == WallSide::Back ? 0 : 1;
}

float EdgeOf(const Area& area, WallSide side) {
  const bool isLow = side == WallSide::Front || side == WallSide::Left;
  // The wall's position is measured on the axis that it does not run along.
  return (isLow ? area.min : area.max)[1 - AxisAlong(side)];
}

Vec3 PointOn(const Area& area, WallSide side, Vec2 onWall) {
  const float edge = EdgeOf(area, side);
  return AxisAlong(side) == 0 ? Vec3(onWall.x, onWall.y, edge) : Vec3(edge, onWall.y, onWall.x);
}

Area WallOf(const Area& area, WallSide side, float bottom, float top) {
  return {{area.min[AxisAlong(side)], bottom}, {area.max[AxisAlong(side)], top}};
}

Bounds SlabOn(const Area& area, WallSide side, const Area& onWall, float inwards, float outwards) {
  Bounds slab;
  // One corner is pushed inwards and the other outwards, so the box that holds both has the full
  // thickness.
  slab.Add(PointOn(area, side, onWall.min) - Outwards(side) * inwards);
  slab.Add(PointOn(area, side, onWall.max) + Outwards(side) * outwards);
  return slab;
}

Bounds Extruded(const Area& area, float bottom, float top) {
  return {AtHeight(area.min, bottom), AtHeight(area.max, top)};
}

// Each hole is cut from what the earlier ones left, so holes may overlap. A piece splits into
// full-height strips left and right of the hole, then the parts below and above it. Cutting
// (1,1)-(2,2) from (0,0)-(4,3) leaves x 0 to 1, x 2 to 4, and between them y 0 to 1 and y 2 to 3.
std::vector<Area> CutOut(const Area& whole, std::span<const Area> holes) {
  constexpr float kSliver = 0.002f;
  std::vector<Area> pieces{whole};
  for (const Area& hole : holes) {
    std::vector<Area> left;
    for (const Area& piece : pieces) {
      if (!piece.Overlaps(hole)) {
        left.push_back(piece);
        continue;
      }
      // The hole is clamped to the piece, or its strips would reach outside.
      const Area cut{piece.ClosestPoint(hole.min), piece.ClosestPoint(hole.max)};
      left.push_back({piece.min, {cut.min.x, piece.max.y}});
      left.push_back({{cut.max.x, piece.min.y}, piece.max});
      left.push_back({{cut.min.x, piece.min.y}, {cut.max.x, cut.min.y}});
      left.push_back({{cut.min.x, cut.max.y}, {cut.max.x, piece.max.y}});
    }
    // A hole flush with an edge yields strips of no width, which are dropped here.
    std::erase_if(left, [](const Area& piece) {
      return piece.Size().x < kSliver || piece.Size().y < kSliver;
    });
    pieces = std::move(left);
  }
  return pieces;
}

}  // namespace morvane
