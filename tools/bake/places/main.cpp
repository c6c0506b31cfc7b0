// Bakes each named place that has a file in data/plans/: its rooms with their light, its doors and
// drawers, its outside and its lot.

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>

#include "bake/places/clipping.h"
#include "bake/places/outside.h"
#include "bake/places/place_cache.h"
#include "bake/places/rooms.h"
#include "platform/scene/jobs.h"
#include "platform/storage/files.h"
#include "scenes/city/place_table.h"

namespace morvane {
namespace {

/// What is no taller than this lies on the ground, where a shadow would be wasted.
constexpr float kFlatHeight = 0.08f;
constexpr OcclusionSettings kOcclusion{.rayCount = 24};

/// A plan is drawn as seen from the street, and says where its origin lies: so far to the right of
/// the place's centre, and so far back from the pavement.
void StandOnLot(BuildingLayout& layout, const Place& place, Vec2 corner) {
  layout.yaw = place.yaw + 180;
  layout.position = place.Gate() + FromYaw(layout.yaw) * AtHeight(corner, 0);
}

std::vector<Triangle> Ground() {
  constexpr float kReach = 200;
  return {{{-kReach, 0, -kReach}, {0, 0, kReach}, {kReach, 0, -kReach}}};
}

/// The space between the walls, floor and ceiling of each room.
std::vector<Bounds> RoomSpaces(const FloorPlan& plan) {
  constexpr float kIntoTheWall = 0.01f;
  std::vector<Bounds> spaces;
  for (const PlanRoom& room : plan.rooms) {
    spaces.push_back(Extruded(room.Inside().Grown(kIntoTheWall), room.floorLevel - kIntoTheWall,
                              room.ceilingLevel + kIntoTheWall));
  }
  return spaces;
}

/// A part ends at the first level of detail that shows nothing of it.
void AddScenery(const OutsidePart& part, std::vector<MeshData> levels, BuildingLayout& layout,
                std::vector<NamedMesh>& meshes) {
  levels.erase(std::ranges::find(levels, 0, &MeshData::TriangleCount), levels.end());
  if (levels.empty()) return;
  const int number = static_cast<int>(layout.scenery.size());
  const bool isFlat = levels.front().MeasureBounds().max.y < kFlatHeight;
  layout.scenery.push_back({.name = part.name,
                            .levels = static_cast<int>(levels.size()),
                            .castsShadow = part.castsShadow && !isFlat});
  for (int level = 0; level < std::ssize(levels); ++level) {
    meshes.push_back({SceneryMeshName(number, level), std::move(levels[level])});
  }
}

void BakeOutside(const DataNode& file, const FloorPlan& plan, const Swatches& swatches,
                 Fittings& fittings, std::vector<NamedMesh>& meshes) {
  const std::vector<OutsidePart> parts = ListOutsideParts(file, plan);
  // Only the near level's colliders, spots and leaves count.
  Fittings discarded;
  std::vector<std::deque<Workshop>> workshops(parts.size());
  std::vector<Triangle> occluders = Ground();
  for (size_t index = 0; index < parts.size(); ++index) {
    for (const Lod lod : kAllLods) {
      parts[index].build(workshops[index].emplace_back(
          swatches, lod == Lod::Near ? fittings : discarded, kOutOfDoors, lod));
    }
    Workshop& near = workshops[index].front();
    near.HandInSolids();
    std::ranges::copy(near.shapes.Occluders(), std::back_inserter(occluders));
  }

  const TriangleTree place(std::move(occluders));
  const std::vector<Bounds> rooms = RoomSpaces(plan);
  for (size_t index = 0; index < parts.size(); ++index) {
    std::vector<MeshData> levels;
    for (const Workshop& workshop : workshops[index]) {
      const MeshData mesh = workshop.WithMeshes(workshop.shapes.Build(kOcclusion, place));
      levels.push_back(ClipAway(mesh, rooms));
    }
    AddScenery(parts[index], std::move(levels), fittings.layout, meshes);
  }
}

void BakePlace(const Place& place, const Swatches& swatches) {
  const DataNode file = DataNode::Load(PlanFile(place.id));
  file.AllowOnly({"corner", "floorLevel", "shutters", "storeys", "blocks", "roofs", "lot"});
  const FloorPlan plan(file, swatches);
  Fittings fittings;
  StandOnLot(fittings.layout, place, file["corner"].As<Vec2>());

  std::vector<NamedMesh> meshes = BuildRooms(plan, swatches, fittings);
  BakeOutside(file, plan, swatches, fittings, meshes);
  for (int leaf = 0; leaf < std::ssize(fittings.leafShapes); ++leaf) {
    meshes.push_back({LeafMeshName(leaf), fittings.leafShapes[leaf].Build()});
  }
  SaveMeshFile(AssetPath(BuildingMeshAsset(place.id)), meshes);
  fittings.layout.Save(place.id);
}

void BakePlaces(const PlaceCache& cache) {
  const Swatches swatches;
  std::vector<Place> places = PlaceTable::Load().All();
  std::erase_if(
      places, [](const Place& place) { return !exists(AssetPath("data/" + PlanFile(place.id))); });
  ParallelFor(places.size(), [&](size_t index) {
    cache.Provide(places[index].id, [&] { BakePlace(places[index], swatches); });
  });
}

}  // namespace
}  // namespace morvane

int main(int argumentCount, char** arguments) try {
  if (argumentCount != 4) {
    fmt::print(stderr, "usage: bake_places <assets folder> <cache folder> <list of inputs>\n");
    return 2;
  }
  morvane::BakePlaces({arguments[2], arguments[3]});
} catch (const std::exception& error) {
  fmt::print(stderr, "bake_places: {}\n", error.what());
  return 1;
}
