// Bakes each named place that has a file in data/plans/: its rooms with their light, its doors and
// drawers, its outside and its lot.

#include <fmt/format.h>

#include <cstdio>

#include "bake/places/outside.h"
#include "bake/places/rooms.h"
#include "platform/scene/jobs.h"
#include "platform/storage/files.h"
#include "scenes/city/place_table.h"

namespace morvane {
namespace {

/// What is no taller than this lies on the ground, where a shadow would be wasted.
constexpr float kFlatHeight = 0.08f;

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

void BakeOutside(const std::vector<OutsidePart>& parts, const Swatches& swatches,
                 Fittings& fittings, std::vector<NamedMesh>& meshes) {
  // Only the near level's colliders, spots and leaves count.
  Fittings discarded;
  std::deque<Workshop> workshops;
  std::vector<Triangle> occluders = Ground();
  for (const OutsidePart& part : parts) {
    for (const Lod lod : kAllLods) {
      Workshop& workshop = workshops.emplace_back(swatches, lod == Lod::Near ? fittings : discarded,
                                                  kOutOfDoors, lod);
      part.build(workshop);
      if (lod != Lod::Near) continue;
      workshop.HandInSolids();
      std::ranges::copy(workshop.shapes.Occluders(), std::back_inserter(occluders));
    }
  }

  const TriangleTree place(std::move(occluders));
  for (size_t index = 0; index < parts.size(); ++index) {
    std::vector<MeshData> levels;
    for (size_t level = 0; level < kAllLods.size(); ++level) {
      const Workshop& workshop = workshops[index * kAllLods.size() + level];
      MeshData mesh = workshop.WithMeshes(workshop.shapes.Build({.rayCount = 24}, place));
      if (mesh.indices.empty()) break;
      levels.push_back(std::move(mesh));
    }
    if (levels.empty()) continue;
    const int number = static_cast<int>(fittings.layout.scenery.size());
    fittings.layout.scenery.push_back(
        {.name = parts[index].name,
         .levels = static_cast<int>(levels.size()),
         .castsShadow = parts[index].castsShadow && levels[0].MeasureBounds().max.y > kFlatHeight});
    for (int level = 0; level < std::ssize(levels); ++level) {
      meshes.push_back({SceneryMeshName(number, level), std::move(levels[level])});
    }
  }
}

void BakePlace(const Place& place, const Swatches& swatches) {
  const DataNode file = DataNode::Load(PlanFile(place.id));
  file.AllowOnly({"corner", "floorLevel", "shutters", "storeys", "blocks", "roofs", "lot"});
  const FloorPlan plan(file, swatches);
  Fittings fittings;
  StandOnLot(fittings.layout, place, file["corner"].As<Vec2>());

  std::vector<NamedMesh> meshes = BuildRooms(plan, swatches, fittings);
  BakeOutside(ListOutsideParts(file, plan), swatches, fittings, meshes);
  for (int leaf = 0; leaf < std::ssize(fittings.leafShapes); ++leaf) {
    meshes.push_back({LeafMeshName(leaf), fittings.leafShapes[leaf].Build()});
  }
  SaveMeshFile(AssetPath(BuildingMeshAsset(place.id)), meshes);
  fittings.layout.Save(place.id);
}

void BakePlaces() {
  const Swatches swatches;
  std::vector<Place> places = PlaceTable::Load().All();
  std::erase_if(
      places, [](const Place& place) { return !exists(AssetPath("data/" + PlanFile(place.id))); });
  ParallelFor(places.size(), [&](size_t index) { BakePlace(places[index], swatches); });
}

}  // namespace
}  // namespace morvane

int main() try { morvane::BakePlaces(); } catch (const std::exception& error) {
  fmt::print(stderr, "bake_places: {}\n", error.what());
  return 1;
}
