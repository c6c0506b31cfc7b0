/*
 * Loads a baked mesh into Detour and answers questions about it: the nearest point, a path, and
 * the opening or closing of a barrier. A path is found in three steps: Locate puts both ends on
 * polygons, FindCorridor finds the chain of polygons between them, and Straighten pulls a line of
 * corners through it. Areas are matched by the polygons' flags, so changing those flags is enough
 * to alter later searches. While enabled, a mesh is the one that Navigation hands out for its
 * size.
 */
#include "platform/navigation/nav_mesh.h"

#include <array>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>

#include "platform/log.h"
#include "platform/navigation/detour.h"
#include "platform/navigation/navigation.h"

namespace morvane {
namespace {

// When a search runs out of nodes, Detour returns the path to the nearest polygon that it has
// reached.
constexpr int kMostSearchNodes = 8192;
// A metre costs 1 on preferred ground, so 10 m across other ground weigh as much as 30 m round it.
constexpr float kUnpreferredCost = 3;
/// Tried in turn.
constexpr std::array<Vec3, 3> kLocateReaches{{{1, 1.5f, 1}, {4, 2, 4}, {30, 10, 30}}};

void RequireSound(bool holds) {
  if (!holds) throw FatalError("a navigation mesh is damaged");
}

void Take(std::string_view& bytes, void* target, std::size_t count) {
  // Checked before copying, so that bytes that were cut short throw instead of being read past
  // their end.
  RequireSound(count <= bytes.size());
  std::memcpy(target, bytes.data(), count);
  bytes.remove_prefix(count);
}

Vec3 MiddleOf(const dtMeshTile& tile, const dtPoly& polygon) {
  Vec3 sum;
  for (const int vertex : std::span(polygon.verts, polygon.vertCount)) {
    sum += glm::make_vec3(&tile.verts[3 * vertex]);
  }
  return sum / static_cast<float>(polygon.vertCount);
}

}  // namespace

dtQueryFilter FilterFor(const PathRules& rules) {
  dtQueryFilter filter;
  // A polygon passes when its flags share a bit with the mask.
  filter.setIncludeFlags(rules.areas);
  for (int area = 0; area < kAreaCount; ++area) {
    if (!(rules.preferredAreas & MaskOf(area))) filter.setAreaCost(area, kUnpreferredCost);
  }
  return filter;
}

// Reads what BakeNavMesh wrote: the parameters, then a length and that many bytes for each tile,
// until nothing is left.
NavMesh::Detour::Detour(std::string_view bytes) {
  dtNavMeshParams params;
  Take(bytes, &params, sizeof params);
  RequireSound(dtStatusSucceed(mesh.init(&params)));
  while (!bytes.empty()) {
    std::uint32_t size = 0;
    Take(bytes, &size, sizeof size);
    // It must come from dtAlloc, because the mesh later releases it with dtFree. Until addTile
    // succeeds, the owner frees it if anything throws.
    Owned<unsigned char, dtFree> tile(static_cast<unsigned char*>(dtAlloc(size, DT_ALLOC_PERM)));
    Take(bytes, tile.get(), size);
    RequireSound(dtStatusSucceed(
        mesh.addTile(tile.get(), static_cast<int>(size), DT_TILE_FREE_DATA, 0, nullptr)));
    // The mesh frees it from now on.
    static_cast<void>(tile.release());
  }
  // The query keeps a pointer to the mesh, so the two must stay where they are in memory.
  RequireSound(dtStatusSucceed(query.init(&mesh, kMostSearchNodes)));
}

std::optional<NavSpot> NavMesh::Detour::Nearest(Vec3 point, Vec3 reach, AreaMask areas) const {
  const dtQueryFilter filter = FilterFor({.areas = areas});
  NavSpot spot;
  query.findNearestPoly(&point.x, &reach.x, &filter, &spot.polygon, &spot.position.x);
  // The search goes by the polygons' boxes, which reach further than they do.
  const bool isWithin = glm::all(glm::lessThanEqual(glm::abs(spot.position - point), reach));
  return spot.polygon && isWithin ? std::optional(spot) : std::nullopt;
}

std::optional<NavSpot> NavMesh::Detour::Locate(Vec3 point, AreaMask areas) const {
  // A point close to the mesh costs one small search. Only a distant one goes on to the box that
  // reaches 30 m.
  for (const Vec3& reach : kLocateReaches) {
    if (const auto spot = Nearest(point, reach, areas)) return spot;
  }
  return {};
}

NavCorridor NavMesh::Detour::FindCorridor(const NavSpot& from, const NavSpot& to,
                                          PathRules rules) const {
  AreaMask startArea = 0;
  mesh.getPolyFlags(from.polygon, &startArea);
  // An agent that stands outside its areas could not leave by them alone. So all are allowed, and
  // its own become the preferred ones: one kept to roads but starting on a pavement crosses it at
  // triple cost.
  if (!(rules.areas & startArea)) rules = {.preferredAreas = rules.areas};

  const dtQueryFilter filter = FilterFor(rules);
  // Filled with the start, so that a search that finds nothing still leaves a corridor of one
  // polygon after the resize.
  NavCorridor corridor{.polygons = std::vector<dtPolyRef>(kLongestCorridor - 1, from.polygon),
                       .end = to.position};
  int count = 0;
  query.findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, &filter,
                 corridor.polygons.data(), &count, static_cast<int>(corridor.polygons.size()));
  corridor.polygons.resize(std::max(count, 1));
  // A path that was cut off, by a gap or by the length of the buffer, ends in some other polygon.
  // Its end then moves to the point there that is nearest to the goal.
  corridor.isComplete = corridor.polygons.back() == to.polygon;
  if (!corridor.isComplete) {
    query.closestPointOnPoly(corridor.polygons.back(), &to.position.x, &corridor.end.x, nullptr);
  }
  return corridor;
}

std::vector<Vec3> NavMesh::Detour::Straighten(Vec3 from, Vec3 to,
                                              std::span<const dtPolyRef> polygons) const {
  // Three polygons meet at two edges, with at most a corner at each. With both ends that makes
  // four, and there is room for five.
  std::vector<Vec3> corners(polygons.size() + 2);
  int count = 0;
  query.findStraightPath(&from.x, &to.x, polygons.data(), static_cast<int>(polygons.size()),
                         &corners.front().x, nullptr, nullptr, &count,
                         static_cast<int>(corners.size()));
  corners.resize(count);
  return corners;
}

NavMesh::NavMesh(AgentSize size, std::string_view bytes)
    : size_(size), detour_(std::make_unique<Detour>(bytes)) {}

NavMesh::~NavMesh() = default;

std::optional<Vec3> NavMesh::Nearest(Vec3 point, float reach, AreaMask areas) const {
  const auto spot = detour_->Nearest(point, Vec3(reach), areas);
  return spot ? std::optional(spot->position) : std::nullopt;
}

NavPath NavMesh::FindPath(Vec3 from, Vec3 to, const PathRules& rules) const {
  // The start may be on ground of any area, but the goal is moved to the nearest ground that the
  // rules allow.
  const auto start = detour_->Locate(from, kAllAreas);
  const auto goal = detour_->Locate(to, rules.areas);
  if (!start || !goal) return {};
  const NavCorridor corridor = detour_->FindCorridor(*start, *goal, rules);
  return {detour_->Straighten(start->position, corridor.end, corridor.polygons),
          corridor.isComplete};
}

void NavMesh::SetBarrierClosed(const Bounds& footprint, bool isClosed) {
  constexpr int kMostPolygons = 128;
  std::array<dtPolyRef, kMostPolygons> near{};
  int count = 0;
  // Detour's default filter accepts any flag, so closed polygons are found too and can be opened
  // again.
  const dtQueryFilter any;
  const Vec3 center = footprint.Center();
  const Vec3 reach = footprint.Size() / 2.0f;
  detour_->query.queryPolygons(&center.x, &reach.x, &any, near.data(), &count, kMostPolygons);
  for (const dtPolyRef ref : std::span(near).first(count)) {
    const dtMeshTile* tile = nullptr;
    const dtPoly* polygon = nullptr;
    detour_->mesh.getTileAndPolyByRefUnsafe(ref, &tile, &polygon);
    // The query goes by boxes and also returns neighbours. Ordinary ground is passed over, as is a
    // barrier polygon whose middle lies outside this footprint.
    if (polygon->getArea() < kAreaCount || !footprint.Contains(MiddleOf(*tile, *polygon))) continue;
    // Only the flag changes. The area keeps its barrier number, by which the polygon is recognised
    // next time.
    detour_->mesh.setPolyFlags(ref, isClosed ? kClosedFlag : MaskOf(kWalkableArea));
  }
}

void NavMesh::OnEnable() {
  Navigation::Get().meshes_.at(static_cast<int>(size_)) = this;
}

void NavMesh::OnDisable() {
  Handle<NavMesh>& current = Navigation::Get().meshes_.at(static_cast<int>(size_));
  // If another mesh of this size has been enabled since, that one stays in place.
  if (current.OrNull() == this) current = nullptr;
}

}  // namespace morvane
