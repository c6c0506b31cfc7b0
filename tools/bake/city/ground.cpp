/*
 * Turns rectangles of ground cover into geometry to draw and colliders to drive on, one tile at a
 * time. Where patches overlap, the later one wins, and bare land is grass. For each tile,
 * PatchesIn gathers the patches nearby, Cells cuts the tile along their edges, and each cell then
 * has a single cover. AddTile draws kerbs as upright steps, while AddColliders makes ramps of the
 * gutters. Both read the patches and bends as they stand, so all painting must be done before the
 * first tile is built.
 */
#include "bake/city/ground.h"

#include <algorithm>
#include <ranges>
#include <set>

#include "platform/render/noise.h"
#include "scenes/models/outdoors/palette.h"

namespace morvane {
namespace {

constexpr float kBendRadius = 3;
/// How far beside an edge to look for what lies there.
constexpr float kProbe = 0.03f;
/// Tiles reach this far over each other, so that no pixel falls between two of them.
constexpr float kTileOverlap = 0.008f;
/// On slopes, tiles at different levels of detail part further; a hem hides the gap.
constexpr float kHemDepth = 1.5f;
constexpr float kColliderCell = 4;

bool IsSunken(Cover cover) {
  return cover == Cover::Gutter || cover == Cover::Asphalt;
}

Surface SurfaceOf(Cover cover, Vec2 point) {
  const float mottle = SmoothNoise(point * 0.11f + 200.0f);
  switch (cover) {
    case Cover::Grass:
      return palette::kLawn.Colored(palette::kLawn.color * glm::mix(Color(0.86f, 0.93f, 0.95f, 1),
                                                                    Color(1.12f, 1.05f, 0.95f, 1),
                                                                    mottle));
    case Cover::GardenPath:
      return palette::kGardenPath;
    case Cover::Concrete:
      return palette::kAsphalt.Colored(Rgb(0xA8A49C)).Shaded(0.94f + 0.12f * mottle);
    case Cover::Kerb:
      return palette::kStone;
    case Cover::Gutter:
      return palette::kAsphalt.Colored(Rgb(0x9D9893));
    case Cover::Asphalt:
      return palette::kAsphalt.Shaded(0.95f + 0.1f * mottle);
    default:
      return palette::kPaving;
  }
}

/// Going round, so that each corner and the next are the ends of a side.
std::array<Vec2, 4> CornersOf(const Area& area) {
  return {area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}};
}

/// Each point belongs to one tile only, even on an edge.
bool Owns(const Area& tile, Vec2 point) {
  // Leaving out the upper edges gives a point on a shared edge to the tile that starts there, so a
  // marking or bend is not built twice.
  return tile.Contains(point) && point.x < tile.max.x && point.y < tile.max.y;
}

/// An upright strip from the line between two corners to `height` above it.
void AddRiser(ShapeBuilder& shapes, Corner from, Corner to, float height, Vec3 normal) {
  from.normal = to.normal = normal;
  const auto raised = [&](Corner corner) {
    corner.position.y += height;
    return corner;
  };
  shapes.AddQuad(from, to, raised(to), raised(from));
}

}  // namespace

ShapeBuilder& GroundColliders::For(Cover cover) {
  if (IsSunken(cover)) return roads;
  return cover == Cover::Grass ? lawns : pavements;
}

std::vector<Area> CutIntoTiles(const Area& area, float size) {
  // The 0.01 forgives a slight excess: at size 4, a length of 8.03 gives 2.0075 - 0.01, so 2 tiles
  // and not 3 with a sliver. An infinite size gives 0 - 0.01, which is raised to 1 tile.
  const glm::ivec2 count = glm::max(glm::ceil(area.Size() / size - 0.01f), 1.0f);
  const auto cut = [&](int column, int row) {
    return glm::mix(area.min, area.max, Vec2(column, row) / Vec2(count));
  };
  std::vector<Area> tiles;
  for (int row = 0; row < count.y; ++row) {
    for (int column = 0; column < count.x; ++column) {
      tiles.push_back({cut(column, row), cut(column + 1, row + 1)});
    }
  }
  return tiles;
}

void Ground::PaintCarriageways(const std::vector<Road>& roads) {
  // Each cover is painted for all roads before the next, from the widest band to the narrowest.
  // Taking road by road instead would lay one road's kerbs across another's asphalt where they
  // meet.
  for (const auto& [cover, reach] :
       {std::pair{Cover::Kerb, kKerbDistance + kKerbWidth}, std::pair{Cover::Gutter, kKerbDistance},
        std::pair{Cover::Asphalt, kKerbDistance - kGutterWidth}}) {
    for (const Road& road : roads) Paint(road.Band(reach), cover);
  }
}

// Clears a square from the pivot on the pavement to the edge of the asphalt, with sides of
// kBendRadius + kGutterWidth, which is just what AddBend fills. It must follow PaintCarriageways,
// whose covers would otherwise hide the hole.
void Ground::RoundCorner(Vec3 junction, Vec2 diagonal) {
  const Vec2 pivot = OnPlan(junction) + diagonal * (kKerbDistance + kBendRadius);
  Paint(Area::Between(pivot, OnPlan(junction) + diagonal * (kKerbDistance - kGutterWidth)),
        Cover::None);
  bends_.push_back({AtHeight(pivot, junction.y), -diagonal});
}

std::vector<Ground::Patch> Ground::PatchesIn(const Area& tile) const {
  std::vector<Patch> patches = patches_;
  // The margin of 0.1 exceeds kTileOverlap and kProbe together (0.038), so probes just past a
  // tile's edge still find the neighbouring cover. Erasing keeps the order on which CoverAt
  // relies.
  std::erase_if(patches,
                [&](const Patch& patch) { return !patch.area.Overlaps(tile.Grown(0.1f)); });
  return patches;
}

Cover Ground::CoverAt(const std::vector<Patch>& patches, Vec2 point) {
  for (auto patch = patches.rbegin(); patch != patches.rend(); ++patch) {
    if (patch->area.Contains(point)) return patch->cover;
  }
  return Cover::Grass;
}

bool Ground::IsLevel(const Area& tile) const {
  // Compares only the corners with the centre, and exactly, so the slightest difference counts as
  // a slope.
  return std::ranges::all_of(
      CornersOf(tile), [&](Vec2 corner) { return heightAt_(corner) == heightAt_(tile.Center()); });
}

std::vector<Area> Ground::Cells(const std::vector<Patch>& patches, const Area& tile, float cell) {
  std::array<std::vector<float>, 2> cuts;
  for (int axis = 0; axis < 2; ++axis) {
    // Patch edges are clamped to the tile, and the set sorts them and drops duplicates, so patches
    // reaching outside add no empty cells. For a tile from 0 to 8 and a patch from 3 to 20 the
    // cuts are 0, 3 and 8; with a cell size of 4, the stretch from 3 to 8 is then halved.
    std::set<float> edges{tile.min[axis], tile.max[axis]};
    for (const Patch& patch : patches) {
      edges.insert(tile.ClosestPoint(patch.area.min)[axis]);
      edges.insert(tile.ClosestPoint(patch.area.max)[axis]);
    }
    cuts[axis].assign(edges.begin(), edges.end());
  }
  std::vector<Area> cells;
  for (size_t row = 1; row < cuts[1].size(); ++row) {
    for (size_t column = 1; column < cuts[0].size(); ++column) {
      const Area uniform{{cuts[0][column - 1], cuts[1][row - 1]}, {cuts[0][column], cuts[1][row]}};
      std::ranges::copy(CutIntoTiles(uniform, cell), std::back_inserter(cells));
    }
  }
  return cells;
}

Corner Ground::CornerAt(Vec2 point, Cover cover) const {
  // The rise per unit, measured from one unit before the point to one unit after. Ground that
  // climbs 0.1 per unit along x gives the normal (-0.1, 1, 0) before it is normalized.
  const auto slope = [&](Vec2 way) {
    return (heightAt_(point + way) - heightAt_(point - way)) / 2;
  };
  const Surface surface = SurfaceOf(cover, point);
  return {.position = AtHeight(point, heightAt_(point) - (IsSunken(cover) ? kKerbHeight : 0)),
          .normal = glm::normalize(Vec3(-slope({1, 0}), 1, -slope({0, 1}))),
          .surface = surface,
          .uv = point / DetailSize(surface.detail)};
}

void Ground::AddCell(ShapeBuilder& shapes, const Area& cell, const std::vector<Patch>& patches,
                     const Area& tile) const {
  const Cover cover = CoverAt(patches, cell.Center());
  if (cover == Cover::None) return;
  const std::array<Vec2, 4> points = CornersOf(cell);
  std::array<Corner, 4> corners;
  std::ranges::transform(points, corners.begin(),
                         [&](Vec2 point) { return CornerAt(point, cover); });
  shapes.AddQuad(corners[0], corners[1], corners[2], corners[3]);

  for (int side = 0; side < 4; ++side) {
    Corner from = corners[side];
    Corner to = corners[(side + 1) % 4];
    const Vec2 middle = (points[side] + points[(side + 1) % 4]) / 2.0f;
    const Vec2 outwards = glm::round(glm::normalize(middle - cell.Center()));
    const Vec2 beyond = middle + outwards * kProbe;
    // Only the outer sides of the tile get a hem, and only where the side itself slopes. The
    // negative height makes the strip hang down from the edge.
    if (!tile.Contains(beyond) && from.position.y != to.position.y) {
      // Lit like the ground that it stands in for.
      AddRiser(shapes, from, to, -kHemDepth, from.normal + AtHeight(outwards, 0) * 0.8f);
    }
    // The gutter's cell alone draws the kerb's face, from its own sunken corners up to the kerb's
    // top, so the face is not drawn again from the kerb's side.
    if (cover == Cover::Gutter && CoverAt(patches, beyond) == Cover::Kerb) {
      from.surface = to.surface = palette::kStone.Shaded(0.9f).With(Occlusion::None);
      AddRiser(shapes, from, to, kKerbHeight, -AtHeight(outwards, 0));
    }
  }
}

void Ground::AddMarking(ShapeBuilder& shapes, const Marking& marking) const {
  // On a slope the road's own cells cut the curve differently, so the paint needs more room.
  const float lift = IsLevel(marking.area.Grown(10)) ? 0.008f : shapes.ByLod(0.015f, 0.04f, 0.15f);
  std::vector<Corner> corners;
  for (const Vec2& point : CornersOf(marking.area)) {
    Corner& corner = corners.emplace_back(CornerAt(point, Cover::Asphalt));
    corner.position.y += lift;
    corner.surface = marking.paint.With(Occlusion::None);
  }
  shapes.AddQuad(corners[0], corners[1], corners[2], corners[3]);
}

/// `gutterTop` is the height of the gutter beside the kerb.
void Ground::AddBend(const Bend& bend, float gutterTop, int steps,
                     const std::function<ShapeBuilder&(Cover)>& shapesFor) {
  constexpr float kOuterRadius = kBendRadius + kGutterWidth;
  // Offsets are worked out for one quarter circle, and `bend.towards` mirrors them into the right
  // one. Heights count from the pivot alone, so the whole bend is level.
  const auto corner = [&](Vec2 offset, float height, Cover cover) {
    const Vec3 position = bend.pivot + AtHeight(offset * bend.towards, height);
    return Corner{position, kUp, SurfaceOf(cover, OnPlan(position))};
  };
  for (int step = 0; step < steps; ++step) {
    const auto way = [&](int ahead) {
      const float angle = kPi / 2 * (step + ahead) / steps;
      return Vec2(std::cos(angle), std::sin(angle));
    };
    // Each of `inner` and `outer` is a radius and a height.
    const auto addRing = [&](Cover cover, Vec2 inner, Vec2 outer) {
      shapesFor(cover).AddQuad(
          corner(way(0) * inner.x, inner.y, cover), corner(way(1) * inner.x, inner.y, cover),
          corner(way(1) * outer.x, outer.y, cover), corner(way(0) * outer.x, outer.y, cover));
    };
    addRing(Cover::Paving, {0, 0}, {kBendRadius - kKerbWidth, 0});
    addRing(Cover::Kerb, {kBendRadius - kKerbWidth, 0}, {kBendRadius, 0});
    // With `gutterTop` at -kKerbHeight the gutter is flat and the riser below forms the kerb's
    // face. With 0 the gutter slopes from the kerb's top down to the asphalt, and the riser has no
    // height.
    addRing(Cover::Gutter, {kBendRadius, gutterTop}, {kOuterRadius, -kKerbHeight});
    AddRiser(shapesFor(Cover::Kerb), corner(way(0) * kBendRadius, 0, Cover::Kerb),
             corner(way(1) * kBendRadius, 0, Cover::Kerb), gutterTop,
             AtHeight((way(0) + way(1)) * bend.towards, 0));
    // These triangles fan out from the square's far corner and fill what the round gutter leaves
    // of it.
    shapesFor(Cover::Asphalt)
        .AddTriangle(corner(way(0) * kOuterRadius, -kKerbHeight, Cover::Asphalt),
                     corner(way(1) * kOuterRadius, -kKerbHeight, Cover::Asphalt),
                     corner(Vec2(kOuterRadius), -kKerbHeight, Cover::Asphalt));
  }
}

void Ground::AddTile(ShapeBuilder& shapes, const Area& tile, float cell) const {
  const std::vector<Patch> patches = PatchesIn(tile);
  // The cells use the enlarged tile, but markings and bends are tested against the true one, since
  // enlarged tiles overlap and two could own the same centre.
  const Area reach = tile.Grown(kTileOverlap);
  for (const Area& area : Cells(patches, reach, cell)) AddCell(shapes, area, patches, reach);
  for (const Marking& marking : markings_) {
    if (Owns(tile, marking.area.Center())) AddMarking(shapes, marking);
  }
  for (const Bend& bend : bends_) {
    if (!Owns(tile, OnPlan(bend.pivot))) continue;
    AddBend(bend, -kKerbHeight, shapes.ByLod(6, 3, 2),
            [&](Cover) -> ShapeBuilder& { return shapes; });
  }
}

void Ground::AddColliders(GroundColliders& colliders, const Area& tile) const {
  const std::vector<Patch> patches = PatchesIn(tile);
  const auto corner = [&](Vec2 point) {
    // Only corners that touch asphalt are lowered, which turns a gutter into a ramp from the
    // asphalt up to the kerb. The height depends on the point and not on the cell, so neighbouring
    // cells meet without a step.
    const bool touchesAsphalt =
        std::ranges::any_of(CornersOf(Area{point, point}.Grown(kProbe)),
                            [&](Vec2 near) { return CoverAt(patches, near) == Cover::Asphalt; });
    return Corner{AtHeight(point, heightAt_(point) - (touchesAsphalt ? kKerbHeight : 0)), kUp};
  };
  // On level ground an infinite cell size leaves one quad for each stretch of uniform cover;
  // slopes need smaller cells to follow the height.
  for (const Area& cell : Cells(patches, tile, IsLevel(tile) ? kInfinity : kColliderCell)) {
    const Cover cover = CoverAt(patches, cell.Center());
    if (cover == Cover::None) continue;
    const auto [a, b, c, d] = CornersOf(cell);
    colliders.For(cover).AddQuad(corner(a), corner(b), corner(c), corner(d));
  }
  for (const Bend& bend : bends_) {
    if (!Owns(tile, OnPlan(bend.pivot))) continue;
    AddBend(bend, 0, 3, [&](Cover cover) -> ShapeBuilder& { return colliders.For(cover); });
  }
}

}  // namespace morvane
