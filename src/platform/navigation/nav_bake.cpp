/*
 * Turns the triangles, zones and barriers of a NavSource into the bytes of a tiled Detour mesh.
 * BakeNavMesh lays a grid of 32 m tiles over the source, runs a TileBaker in parallel for each
 * tile that a triangle may reach, and joins the results behind one header. A TileBaker goes
 * through its stages once; each fills the Recast structures that later ones read, so their order
 * is fixed. Bakers share only data that they read.
 */
#include "platform/navigation/nav_bake.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/navigation/detour.h"
#include "platform/scene/jobs.h"

namespace morvane {
namespace {

/// What decides where one size of agent fits. Both cell sizes divide a tile exactly.
struct Build {
  float radius;
  float height;
  float climb;
  float steepestSlope;
  float cell;
  float tightCell;
};

// A tile has 80 cells of 0.4 m to a side, but 256 of 0.125 m where it is tight: about ten times as
// many in all.
constexpr Build kPerson{.radius = 0.25f,
                        .height = 1.7f,
                        .climb = 0.4f,
                        .steepestSlope = 48,
                        .cell = 0.4f,
                        .tightCell = 0.125f};
// Both cells are alike, so tight places change nothing for cars.
constexpr Build kCar{.radius = 1.5f,
                     .height = 2.2f,
                     .climb = 0.3f,
                     .steepestSlope = 20,
                     .cell = 0.5f,
                     .tightCell = 0.5f};

constexpr float kTileSize = 32;
constexpr float kCellHeight = 0.1f;
/// A tile looks this far into its neighbours, more than any border is wide.
constexpr float kTileOverlap = 4;
/// Smaller patches, such as table tops, are dropped. In square metres.
constexpr float kLeastIsland = 3;
// In cells, not metres: at 0.4 m a cell, an outline may stray 0.48 m.
constexpr float kOutlineTolerance = 1.2f;
// In metres, as is the tolerance below, whatever the cell.
constexpr float kHeightSampleSpacing = 4;
constexpr float kHeightTolerance = 0.2f;

/// Recast's own area 0 means unwalkable.
unsigned char ToRecastArea(int area) {
  // Walkable ground goes through the bake under Recast's own number, and TracePolygons turns it
  // back into 0.
  return area == kWalkableArea ? RC_WALKABLE_AREA : static_cast<unsigned char>(area);
}

void Require(bool holds) {
  if (!holds) throw std::runtime_error("a tile of the navigation mesh could not be built");
}

bool OverlapOnPlan(const Bounds& first, const Bounds& second) {
  // Height is ignored, and boxes that merely touch do not overlap.
  return first.min.x < second.max.x && second.min.x < first.max.x && first.min.z < second.max.z &&
         second.min.z < first.max.z;
}

struct Tile {
  glm::ivec2 place;
  Bounds bounds;
  // These point into the source's own vector, which must not change while the tiles are in use.
  std::vector<const NavSource::Triangle*> triangles;
};

/// Takes one tile through Recast's stages.
class TileBaker {
 public:
  TileBaker(const NavSource& source, const Build& build, const Tile& tile)
      : source_(source), build_(build), tile_(tile) {
    const bool isTight = std::ranges::any_of(
        source.tightPlaces, [&](const Bounds& place) { return OverlapOnPlan(place, tile.bounds); });
    // One tight place makes the whole tile fine, since a tile has a single cell size.
    cell_ = isTight ? build.tightCell : build.cell;
    // Rounded up, so that nobody is let closer to a wall than the radius: 0.25 m takes 1 cell of
    // 0.4 m, or 2 of 0.125 m.
    radius_ = static_cast<int>(std::ceil(build.radius / cell_));
    // The ground next to the tile must be eroded and divided too, or the edges of neighbouring
    // tiles would not match. The extra cells are slack beyond the radius.
    border_ = radius_ + 3;
  }

  /// Empty when there is nowhere to go in it.
  std::string Bake() {
    Rasterize();
    FindOpenGround();
    TracePolygons();
    return polygons_->npolys > 0 ? Serialize() : std::string();
  }

 private:
  // Rounded, since a quotient just below a whole number would lose a cell if it were cut off. 1.7
  // m gives 17.
  int Height() const { return static_cast<int>(std::lround(build_.height / kCellHeight)); }
  int Climb() const { return static_cast<int>(std::lround(build_.climb / kCellHeight)); }

  void Rasterize() {
    const Vec3 margin = Vec3(1, 0, 1) * cell_ * static_cast<float>(border_);
    const Vec3 min = tile_.bounds.min - margin;
    const Vec3 max = tile_.bounds.max + margin;
    // The tile's own cells and a border on both sides: 80 + 2 * 4 = 88 for a person on open
    // ground.
    const int side = static_cast<int>(std::lround(kTileSize / cell_)) + 2 * border_;
    Require(
        rcCreateHeightfield(&context_, *solid_, side, side, &min.x, &max.x, cell_, kCellHeight));

    // The normal's upward share is compared with this cosine, about 0.67 for 48 degrees. Scaling
    // by the length saves normalising, and a triangle without area fails the strict comparison.
    const float leastUpward = std::cos(glm::radians(build_.steepestSlope));
    for (const NavSource::Triangle* triangle : tile_.triangles) {
      const auto& [first, second, third] = *triangle;
      const Vec3 normal = glm::cross(second - first, third - first);
      // The absolute value makes the winding of a triangle irrelevant.
      const bool isLevel = std::abs(normal.y) > leastUpward * glm::length(normal);
      // Steep triangles go in as well, because they still block the way. Where two tops lie within
      // a climb of each other, the walkable one wins.
      Require(rcRasterizeTriangle(&context_, &first.x, &second.x, &third.x,
                                  isLevel ? RC_WALKABLE_AREA : RC_NULL_AREA, *solid_, Climb()));
    }
  }

  void FindOpenGround() {
    // This lets agents step onto low things such as kerbs. It comes before the height filter,
    // which then also takes away those steps that lack headroom.
    rcFilterLowHangingWalkableObstacles(&context_, Climb(), *solid_);
    rcFilterWalkableLowHeightSpans(&context_, Height(), *solid_);
    Require(rcBuildCompactHeightfield(&context_, Height(), Climb(), *solid_, *open_));
    // Erosion comes before the marking, which passes over unwalkable cells, so no zone can bring
    // back the ground beside a wall.
    Require(rcErodeWalkableArea(&context_, radius_, *open_));
    for (const auto& [bounds, area] : source_.zones) {
      rcMarkBoxArea(&context_, &bounds.min.x, &bounds.max.x, ToRecastArea(area), *open_);
    }
    // Barriers are marked after the zones and so win where they overlap. Recast ends a region
    // where the area changes, which keeps a barrier's ground apart from ordinary ground and lets
    // SetBarrierClosed switch it by flags alone.
    for (int number = 0; const Bounds& barrier : source_.barriers) {
      const int area = kAreaCount + number++ % kBarrierAreaCount;
      rcMarkBoxArea(&context_, &barrier.min.x, &barrier.max.x, ToRecastArea(area), *open_);
    }
  }

  void TracePolygons() {
    // Recast counts in cells: 3 square metres are 18 cells of 0.4 m, or 192 of 0.125 m.
    const int leastIsland = static_cast<int>(kLeastIsland / (cell_ * cell_));
    Require(rcBuildDistanceField(&context_, *open_));
    // Needs the distance field. Regions below four times the least island are joined to a
    // neighbour where possible. Small ones that reach the tile's edge are kept, as they may go on
    // in the next tile.
    Require(rcBuildRegions(&context_, *open_, border_, leastIsland, 4 * leastIsland));
    Require(rcBuildContours(&context_, *open_, kOutlineTolerance, /*maxEdgeLen=*/0, *outlines_));
    Require(rcBuildPolyMesh(&context_, *outlines_, DT_VERTS_PER_POLYGON, *polygons_));
    Require(rcBuildPolyMeshDetail(&context_, *polygons_, *open_, kHeightSampleSpacing,
                                  kHeightTolerance, *heights_));
    // BakeNavMesh gives the mesh this same number as its limit for a tile.
    Require(polygons_->npolys <= kMostPolygonsInTile);
    for (int index = 0; index < polygons_->npolys; ++index) {
      unsigned char& area = polygons_->areas[index];
      // This must come before the flags are set, or walkable ground would count as a barrier and
      // be closed.
      if (area == RC_WALKABLE_AREA) area = kWalkableArea;
      // Ground of area 5 gets flag 32, the bit that PathRules has for it. Barriers start out
      // closed.
      polygons_->flags[index] = area < kAreaCount ? MaskOf(area) : kClosedFlag;
    }
  }

  std::string Serialize() const {
    dtNavMeshCreateParams params{.verts = polygons_->verts,
                                 .vertCount = polygons_->nverts,
                                 .polys = polygons_->polys,
                                 .polyFlags = polygons_->flags,
                                 .polyAreas = polygons_->areas,
                                 .polyCount = polygons_->npolys,
                                 .nvp = polygons_->nvp,
                                 .detailMeshes = heights_->meshes,
                                 .detailVerts = heights_->verts,
                                 .detailVertsCount = heights_->nverts,
                                 .detailTris = heights_->tris,
                                 .detailTriCount = heights_->ntris,
                                 .tileX = tile_.place.x,
                                 .tileY = tile_.place.y,
                                 .walkableHeight = build_.height,
                                 .walkableRadius = build_.radius,
                                 .walkableClimb = build_.climb,
                                 .cs = cell_,
                                 .ch = kCellHeight,
                                 .buildBvTree = false};
    // The outlines have already dropped the border, so these are the bounds of the tile without
    // its margin.
    rcVcopy(params.bmin, polygons_->bmin);
    rcVcopy(params.bmax, polygons_->bmax);
    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size));
    // Detour allocated the buffer, so dtFree must release it, after the string has copied it.
    const Owned<void, dtFree> owner(data);
    return {data, data + size};
  }

  const NavSource& source_;
  const Build& build_;
  const Tile& tile_;
  // The radius and the border are in cells.
  float cell_;
  int radius_;
  int border_;

  // Logging and timing are off. Each baker has its own context, so that tiles can be baked side by
  // side.
  rcContext context_{false};
  Owned<rcHeightfield, rcFreeHeightField> solid_{rcAllocHeightfield()};
  Owned<rcCompactHeightfield, rcFreeCompactHeightfield> open_{rcAllocCompactHeightfield()};
  Owned<rcContourSet, rcFreeContourSet> outlines_{rcAllocContourSet()};
  Owned<rcPolyMesh, rcFreePolyMesh> polygons_{rcAllocPolyMesh()};
  Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> heights_{rcAllocPolyMeshDetail()};
};

Bounds BoundsOf(const NavSource::Triangle& triangle) {
  Bounds bounds;
  for (const Vec3& corner : triangle) bounds.Add(corner);
  return bounds;
}

/// The tiles that cover the source, row by row, each with the triangles that reach it.
std::vector<Tile> CutIntoTiles(const NavSource& source) {
  // Starting from the origin gives even an empty source one tile, which BakeNavMesh needs for its
  // corner.
  Bounds world{Vec3(0), Vec3(0)};
  for (const NavSource::Triangle& triangle : source.triangles) world.Add(BoundsOf(triangle));
  // The overlap is added here too, so that the widened bounds of each triangle stay inside the
  // grid below.
  world = {glm::floor(world.min) - kTileOverlap, world.max + kTileOverlap};
  const auto placeOf = [&](Vec3 point) {
    const Vec3 tiles = (point - world.min) / kTileSize;
    // The y of a place is its row along z. A point 70 m along x and 40 m along z from the corner
    // is in column 2, row 1.
    return glm::ivec2(tiles.x, tiles.z);
  };

  const glm::ivec2 count = placeOf(world.max) + 1;
  std::vector<Tile> tiles;
  for (int row = 0; row < count.y; ++row) {
    for (int column = 0; column < count.x; ++column) {
      const Vec3 min = world.min + Vec3(column, 0, row) * kTileSize;
      tiles.push_back({{column, row}, {min, {min.x + kTileSize, world.max.y, min.z + kTileSize}}});
    }
  }
  for (const NavSource::Triangle& triangle : source.triangles) {
    const Bounds bounds = BoundsOf(triangle);
    // A triangle from 30 to 31 m along x is widened to 26 to 35 m, and so goes to columns 0 and 1.
    const glm::ivec2 first = placeOf(bounds.min - kTileOverlap);
    const glm::ivec2 last = placeOf(bounds.max + kTileOverlap);
    for (int row = first.y; row <= last.y; ++row) {
      for (int column = first.x; column <= last.x; ++column) {
        tiles.at(row * count.x + column).triangles.push_back(&triangle);
      }
    }
  }
  return tiles;
}

template <class Plain>
void Append(std::string& bytes, const Plain& value) {
  // Copies the value as it lies in memory, so it suits only plain types without pointers.
  // NavMesh::Detour reads it back in the same layout.
  bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

std::string BakeNavMesh(const NavSource& source, AgentSize size) {
  const std::vector<Tile> tiles = CutIntoTiles(source);
  std::vector<std::string> baked(tiles.size());
  // Each call writes only the string at its own index, so no lock is needed.
  ParallelFor(tiles.size(), [&](std::size_t index) {
    if (tiles[index].triangles.empty()) return;
    baked[index] =
        TileBaker(source, size == AgentSize::Person ? kPerson : kCar, tiles[index]).Bake();
  });
  std::erase(baked, "");

  // Tiles are numbered from this corner, so the mesh must have it as its origin.
  const Vec3 origin = tiles.front().bounds.min;
  std::string bytes;
  Append(bytes, dtNavMeshParams{.orig = {origin.x, origin.y, origin.z},
                                .tileWidth = kTileSize,
                                .tileHeight = kTileSize,
                                .maxTiles = std::max(static_cast<int>(baked.size()), 1),
                                .maxPolys = kMostPolygonsInTile});
  for (const std::string& tile : baked) {
    // The length goes first, as the reader has no other way to tell where a tile ends.
    Append(bytes, static_cast<std::uint32_t>(tile.size()));
    bytes += tile;
  }
  return bytes;
}

}  // namespace morvane
