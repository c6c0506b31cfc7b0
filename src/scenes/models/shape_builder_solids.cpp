/*
 * Breaks flat and solid shapes down to corners with normals, which all end in AddTriangle. Panels
 * and floors are boxes with one face shown, boxes are sets of flat quads, discs are polygons, and
 * lathes and tubes build rings for AddLoft, which works out smooth normals before it joins them.
 * Coordinates stay those of the current frame, which is applied only once a triangle is stored.
 * That step also settles the winding and drops triangles without area, so the shapes here need
 * right normals but may let quads collapse at a pole or tip.
 */
#include <algorithm>

#include "scenes/models/shape_builder.h"

namespace morvane {
namespace {

using Rings = std::vector<std::vector<Vec3>>;

/// The point `step` of `count` steps round the unit circle.
Vec2 OnCircle(int step, int count) {
  // The remainder makes the last step land exactly on the first, so the vertices at the seam can
  // merge. Step 0 is (0, 1), and step 1 of 4 is about (1, 0).
  const float angle = 2 * kPi * (step % count) / count;
  return {std::sin(angle), std::cos(angle)};
}

/// The way a line runs at `here`, whatever the lengths of the steps before and after.
Vec3 Heading(Vec3 before, Vec3 here, Vec3 after) {
  return Direction(here - before) + Direction(after - here);
}

Vec3 LoftNormal(const Loft& loft, int ring, int point) {
  const Rings& rings = loft.rings;
  const int lastRing = static_cast<int>(rings.size()) - 1;
  const int count = static_cast<int>(rings[ring].size());
  // A closed ring wraps round: in one of 8 points, point 0 has 7 before it. An open one stops at
  // its ends.
  const int before = loft.isClosed ? (point + count - 1) % count : std::max(point - 1, 0);
  const int after = loft.isClosed ? (point + 1) % count : std::min(point + 1, count - 1);

  // A ring shrunk to a point runs nowhere, so it borrows its neighbour's way round.
  const bool isTip = glm::distance(rings[ring][before], rings[ring][after]) < 1e-5f;
  const std::vector<Vec3>& round = rings[isTip ? (ring > 0 ? ring - 1 : 1) : ring];
  const Vec3 around = Heading(round[before], round[point], round[after]);
  const Vec3 along = Heading(rings[std::max(ring - 1, 0)][point], rings[ring][point],
                             rings[std::min(ring + 1, lastRing)][point]);
  const Vec3 normal = Direction(glm::cross(around, along));
  // Keeps a zero vector out of the mesh where the skin has no area.
  return normal == Vec3() ? kUp : normal;
}

Rings LoftNormals(const Loft& loft) {
  Vec3 middle;
  for (const auto& ring : loft.rings) {
    for (const Vec3& point : ring) middle += point;
  }
  middle /= loft.rings.size() * loft.rings.front().size();

  Rings normals = loft.rings;
  // Rings may be listed in either order, which turns the cross products inwards or outwards. The
  // sum tells which, even if a hollow makes single normals disagree, and then all are flipped
  // together.
  float outwardness = 0;
  for (int ring = 0; ring < std::ssize(normals); ++ring) {
    for (int point = 0; point < std::ssize(normals[ring]); ++point) {
      normals[ring][point] = LoftNormal(loft, ring, point);
      outwardness += glm::dot(normals[ring][point], loft.rings[ring][point] - middle);
    }
  }
  if ((outwardness < 0) != loft.isInsideOut) {
    for (auto& ring : normals) {
      for (Vec3& normal : ring) normal = -normal;
    }
  }
  return normals;
}

}  // namespace

void ShapeBuilder::AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, const Surface& surface, float cell) {
  // The diagonals still give a normal if one side has shrunk to a point, where two neighbouring
  // sides might not.
  const Vec3 normal = Direction(glm::cross(Direction(c - a), Direction(d - b)));
  if (normal == Vec3()) return;
  // A cell of 2 makes steps of 2, 5 and 16 at the three levels, so a side of 5 is cut into 3, 1
  // and 1. With 0 the quad stays whole.
  const float step = cell * ByLod(1.0f, 2.5f, 8.0f);
  const auto divisions = [&](Vec3 from, Vec3 to) {
    return step > 0 ? std::max(1, static_cast<int>(std::ceil(glm::distance(from, to) / step))) : 1;
  };
  const int columns = divisions(a, b);
  const int rows = divisions(a, d);
  // Neighbouring cells work out a shared corner from the same numbers, so it comes out identical
  // and Weld can merge it.
  const auto corner = [&](float column, float row) {
    const float across = column / columns;
    return Corner{glm::mix(glm::mix(a, b, across), glm::mix(d, c, across), row / rows), normal,
                  surface};
  };
  for (int column = 0; column < columns; ++column) {
    for (int row = 0; row < rows; ++row) {
      AddQuad(corner(column, row), corner(column + 1, row), corner(column + 1, row + 1),
              corner(column, row + 1));
    }
  }
}

void ShapeBuilder::AddPolygon(const std::vector<Vec3>& outline, Vec3 facing,
                              const Surface& surface) {
  // The sum of the fan's cross products points along the normal, even if the first three points
  // lie on a line. It stays zero for fewer than three points.
  Vec3 area;
  for (size_t index = 2; index < outline.size(); ++index) {
    area += glm::cross(outline[index - 1] - outline[0], outline[index] - outline[0]);
  }
  if (area == Vec3()) return;
  const Vec3 normal = glm::normalize(glm::dot(area, facing) < 0 ? -area : area);
  for (size_t index = 2; index < outline.size(); ++index) {
    AddTriangle({outline[0], normal, surface}, {outline[index - 1], normal, surface},
                {outline[index], normal, surface});
  }
}

void ShapeBuilder::AddPanel(Vec2 from, Vec2 to, float z, const Surface& surface, float cell) {
  AddBox({from, z}, {to, z}, surface, faces::kFront, cell);
}

void ShapeBuilder::AddFloor(Vec2 from, Vec2 to, float y, const Surface& surface, float cell) {
  AddBox({from.x, y, from.y}, {to.x, y, to.y}, surface, faces::kTop, cell);
}

void ShapeBuilder::AddDisc(Vec3 centre, Vec2 radii, const Surface& surface, int sides) {
  std::vector<Vec3> outline;
  for (int side = 0; side < sides; ++side) {
    outline.push_back(centre + Vec3(OnCircle(side, sides) * radii, 0));
  }
  AddPolygon(outline, kForward, surface);
}

void ShapeBuilder::AddBox(Vec3 from, Vec3 to, const Surface& surface, unsigned shownFaces,
                          float cell) {
  // Sorts the corners, so that any two opposite ones will do and each face below winds outwards.
  const Vec3 low = glm::min(from, to);
  const Vec3 high = glm::max(from, to);
  const auto addFace = [&](unsigned face, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    if (shownFaces & face) AddQuad(a, b, c, d, surface, cell);
  };
  addFace(faces::kFront, {low.x, low.y, high.z}, {high.x, low.y, high.z}, high,
          {low.x, high.y, high.z});
  addFace(faces::kBack, {high.x, low.y, low.z}, low, {low.x, high.y, low.z},
          {high.x, high.y, low.z});
  addFace(faces::kRight, {high.x, low.y, high.z}, {high.x, low.y, low.z}, {high.x, high.y, low.z},
          high);
  addFace(faces::kLeft, low, {low.x, low.y, high.z}, {low.x, high.y, high.z},
          {low.x, high.y, low.z});
  addFace(faces::kTop, {low.x, high.y, high.z}, high, {high.x, high.y, low.z},
          {low.x, high.y, low.z});
  addFace(faces::kBottom, low, {high.x, low.y, low.z}, {high.x, low.y, high.z},
          {low.x, low.y, high.z});
}

void ShapeBuilder::AddBevelledBox(Vec3 centre, Vec3 size, float bevel, const Surface& surface) {
  const Vec3 half = size / 2.0f;
  if (!IsNear()) return AddBox(centre - half, centre + half, surface);
  // Leaves each face at least a little width: a box 0.1 thick gets a bevel of 0.0475 at most.
  bevel = std::min(bevel, std::min({half.x, half.y, half.z}) * 0.95f);

  // Each corner of the box, named by its signs, becomes three: one on each face that meets there.
  const auto corner = [&](Vec3 signs, int faceAxis) {
    // Goes in by the bevel on all axes, then back out on the face's own: with half sizes of 0.5
    // and a bevel of 0.1, the upper front corner on the right face is (0.5, 0.4, 0.4).
    Vec3 normal;
    normal[faceAxis] = signs[faceAxis];
    return Corner{centre + signs * (half - bevel) + normal * bevel, normal, surface};
  };
  for (int axis = 0; axis < 3; ++axis) {
    const int nextAxis = (axis + 1) % 3;
    const auto signs = [&](float onAxis, float onNext, float onLast) {
      Vec3 result(onLast);
      result[axis] = onAxis;
      result[nextAxis] = onNext;
      return result;
    };
    for (const float side : {-1.0f, 1.0f}) {
      AddQuad(corner(signs(side, -1, -1), axis), corner(signs(side, 1, -1), axis),
              corner(signs(side, 1, 1), axis), corner(signs(side, -1, 1), axis));
      // Bevels the edges between this axis's faces and the next one's; pairing with the next axis
      // alone covers each of the 12 edges once. The normals of both faces meet across the bevel,
      // so it shades as if round.
      for (const float edge : {-1.0f, 1.0f}) {
        AddQuad(corner(signs(side, edge, -1), axis), corner(signs(side, edge, 1), axis),
                corner(signs(side, edge, 1), nextAxis), corner(signs(side, edge, -1), nextAxis));
      }
    }
  }
  for (int octant = 0; octant < 8; ++octant) {
    // The three bits give the signs: octant 5 is (1, -1, 1).
    const Vec3 signs(octant & 1 ? 1 : -1, octant & 2 ? 1 : -1, octant & 4 ? 1 : -1);
    AddTriangle(corner(signs, 0), corner(signs, 1), corner(signs, 2));
  }
}

void ShapeBuilder::AddBall(Vec3 centre, Vec3 radii, const Surface& surface, int sides, int bands) {
  const auto corner = [&](int band, int side) {
    // In floats the sine of a half turn is not quite 0, so the lower pole is given exactly;
    // otherwise its points would not coincide.
    const Vec2 fromPole = band == bands ? Vec2(0, -1) : OnCircle(band, 2 * bands);
    const Vec2 around = OnCircle(side, sides) * fromPole.x;
    const Vec3 direction(around.x, fromPole.y, around.y);
    // Dividing by the radii keeps the normal square to a stretched ball: with radii (2, 1, 1), the
    // direction halfway between x and y gets about (0.45, 0.89, 0). No radius may be 0.
    return Corner{centre + direction * radii, glm::normalize(direction / radii), surface};
  };
  for (int band = 0; band < bands; ++band) {
    for (int side = 0; side < sides; ++side) {
      AddQuad(corner(band, side), corner(band, side + 1), corner(band + 1, side + 1),
              corner(band + 1, side));
    }
  }
}

void ShapeBuilder::AddLathe(Vec3 base, const std::vector<LatheStep>& profile, int sides,
                            const std::vector<Surface>& surfaces) {
  Loft loft{.surfaceAt = [&](int ring, int) {
    // Three bands with two surfaces take 0, 1 and 1. With no surface at all, `at` throws.
    return surfaces.at(std::min<size_t>(ring, surfaces.size() - 1));
  }};
  for (const LatheStep& step : profile) {
    std::vector<Vec3>& ring = loft.rings.emplace_back();
    for (int side = 0; side < sides; ++side) {
      const Vec2 around = OnCircle(side, sides) * step.radius;
      ring.push_back(base + Vec3(around.x, step.height, around.y));
    }
  }
  AddLoft(loft);
}

void ShapeBuilder::AddTube(const std::vector<TubeStep>& path, const Surface& surface, int sides) {
  Loft loft{.surfaceAt = [&](int, int) { return surface; }};
  // Carried from ring to ring, so that the tube does not twist. No model runs exactly this way.
  Vec3 across(0.93f, 0.02f, 0.37f);
  for (size_t index = 0; index < path.size(); ++index) {
    // Runs from the step before to the step after, so the ring at a bend leans between both
    // directions. Those two positions must differ, since a zero vector cannot be normalised.
    const Vec3 heading = glm::normalize(path[std::min(index + 1, path.size() - 1)].position -
                                        path[index > 0 ? index - 1 : 0].position);
    // Removes the part that runs along the path, so the ring stays square to it.
    across = glm::normalize(across - heading * glm::dot(across, heading));
    const Vec3 upright = glm::cross(heading, across);
    std::vector<Vec3>& ring = loft.rings.emplace_back();
    for (int side = 0; side < sides; ++side) {
      const Vec2 around = OnCircle(side, sides) * path[index].radius;
      ring.push_back(path[index].position + upright * around.x + across * around.y);
    }
  }
  AddLoft(loft);
}

void ShapeBuilder::AddLoft(const Loft& loft) {
  const Rings normals = LoftNormals(loft);
  const int count = static_cast<int>(loft.rings.front().size());
  for (int ring = 0; ring + 1 < std::ssize(loft.rings); ++ring) {
    for (int point = 0; point < (loft.isClosed ? count : count - 1); ++point) {
      const std::optional<Surface> surface = loft.surfaceAt(ring, point);
      if (!surface) continue;
      const auto corner = [&](int onRing, int onPoint) {
        // The remainder brings the point after the last back to the first.
        Corner result{loft.rings[onRing][onPoint % count], normals[onRing][onPoint % count],
                      *surface};
        // `at` throws if there are bones, but fewer than rings.
        if (!loft.skin.empty()) result.skin = loft.skin.at(onRing);
        return result;
      };
      AddQuad(corner(ring, point), corner(ring, point + 1), corner(ring + 1, point + 1),
              corner(ring + 1, point));
    }
  }
}

}  // namespace morvane
