// Lays the city out from data/city/, bakes each of its models at every level of detail, and writes
// the files of scenes/city/city_files.h and the map.

#include <algorithm>

#include "bake/city/map_picture.h"
#include "bake/city/planners.h"
#include "platform/render/mesh_file.h"
#include "platform/scene/jobs.h"
#include "scenes/city/city_map.h"

namespace morvane {
namespace {

using Surroundings = SceneryModel::Surroundings;

// The first setting is for models baked by themselves, the second for the ground, which is
// darkened by what stands on it.
constexpr OcclusionSettings kBuildingOcclusion{.reach = 3, .rayCount = 40};
constexpr OcclusionSettings kGroundOcclusion{.reach = 3.5f, .rayCount = 24, .darkest = 0.35f};

// What one model yields, in its own frame. The writers below move it into the world once for each
// placement. The boxes and map marks come from the model's finest level, so collision does not
// depend on the level that is drawn.
struct BakedModel {
  /// Empty at the levels that it does not have.
  std::array<MeshData, kAllLods.size()> levels;
  std::vector<BoxForm> solids;
  /// Which of the solids are decks.
  std::vector<size_t> decks;
  std::vector<BoxForm> opaqueCores;
  std::vector<BoxForm> cameraScreens;
  std::vector<MapMark> mapMarks;
  /// Those of its coarsest level, which are enough to darken the ground.
  std::vector<Triangle> occluders;
};

void LightByLamps(MeshData& mesh, const SceneryModel& model) {
  for (Vertex& vertex : mesh.vertices) {
    // The openness must already be baked into the vertices, so this runs after Build. It scales
    // the lamps' light from nothing at 0 to full at 255.
    const float openness = vertex.openness / 255.0f;
    vertex.SetLight(model.lampLight(vertex.position, vertex.Normal()) * openness);
  }
  for (const MeshPart& part : mesh.parts) {
    if (part.material->shading == Shading::Outdoor) part.material->shading = Shading::Indoor;
  }
}

MeshData BakeAlone(const SceneryBuilder& scenery, const SceneryModel& model) {
  // A copy, so that the floor darkens the model's foot without becoming part of its mesh.
  ShapeBuilder surroundings = scenery;
  if (model.surroundings == Surroundings::LevelGround) {
    surroundings.AddFloor(Vec2(-100), Vec2(100), 0, {});
  }
  MeshData mesh = scenery.Build(kBuildingOcclusion, TriangleTree(surroundings.Occluders()));
  if (model.lampLight) LightByLamps(mesh, model);
  return mesh;
}

/// `city` is what stands on the ground; it is null until that has been baked.
BakedModel Bake(const SceneryModel& model, const TriangleTree* city) {
  BakedModel baked;
  for (const Lod lod : kAllLods) {
    // Levels finer than the model's finest stay empty, and WriteModels leaves them out.
    if (lod < model.finest) continue;
    SceneryBuilder scenery(lod);
    model.build(scenery);
    baked.levels[static_cast<int>(lod)] =
        city ? scenery.Build(kGroundOcclusion, *city) : BakeAlone(scenery, model);
    if (lod == model.finest) {
      baked.solids = scenery.Solids();
      baked.decks = scenery.Decks();
      baked.opaqueCores = scenery.OpaqueCores();
      baked.cameraScreens = scenery.CameraScreens();
      baked.mapMarks = scenery.MapMarks();
    }
    // The ground's own triangles are not kept, as they are not among the things that darken it.
    if (lod == Lod::Far && !city) baked.occluders = scenery.Occluders();
  }
  return baked;
}

// Bakes in two passes, because the ground's shading needs the triangles of all that stands on it.
// The first pass bakes the models that are not ground. Their coarsest triangles are then placed in
// the world and gathered in a tree, against which the second pass bakes the ground.
std::vector<BakedModel> BakeModels(const CityPlan& plan) {
  std::vector<BakedModel> baked(plan.models.size());
  const auto bakeAll = [&](const TriangleTree* city) {
    // Each job writes only the slot of its own index in a vector that already has its full size,
    // so the jobs need no lock.
    ParallelFor(baked.size(), [&](size_t index) {
      const bool isGround = plan.models[index].surroundings == Surroundings::City;
      // Lets each model through in just one of the passes, so the second does not overwrite the
      // results of the first.
      if (isGround == (city != nullptr)) baked[index] = Bake(plan.models[index], city);
    });
  };
  bakeAll(nullptr);

  std::vector<Triangle> standing;
  for (const city_files::Placement& placement : plan.placements) {
    const Mat4 transform = placement.Transform();
    // The ground's slots are still empty at this point, so its placements add nothing.
    for (const Triangle& triangle : baked[placement.model].occluders) {
      standing.push_back(triangle.Transformed(transform));
    }
  }
  const TriangleTree city(std::move(standing));
  bakeAll(&city);
  return baked;
}

void WriteSolids(const CityPlan& plan, const std::vector<BakedModel>& baked) {
  constexpr float kOutOfReach = 2;
  std::vector<BoxForm> solids;
  std::vector<uint32_t> decks;
  for (const city_files::Placement& placement : plan.placements) {
    const BakedModel& model = baked[placement.model];
    for (size_t index = 0; index < model.solids.size(); ++index) {
      const BoxForm solid = TransformedBox(model.solids[index], placement.Transform());
      const bool isUnderground = solid.center.y < 0;
      // A solid is judged by its centre alone and is dropped from 2 m outside the boundary. Those
      // with their centre below 0 are kept wherever they lie.
      if (!isUnderground && plan.layout.DistanceOutside(OnPlan(solid.center)) >= kOutOfReach) {
        continue;
      }
      if (std::ranges::find(model.decks, index) != model.decks.end()) {
        // A deck is recorded by its place in the written list, so this must come before the push.
        // The index within the model would not do: other placements come before it, and dropped
        // solids leave no gap. If ten solids have been written so far, the deck is number 10.
        decks.push_back(static_cast<uint32_t>(solids.size()));
      }
      solids.push_back(solid);
    }
  }
  city_files::WriteRecords(city_files::kSolids, solids);
  city_files::WriteRecords(city_files::kDecks, decks);
}

/// Boxes that each placement of a model brings, in the world.
void WritePlacedBoxes(const CityPlan& plan, const std::vector<BakedModel>& baked,
                      std::vector<BoxForm> BakedModel::* boxes, std::string_view file) {
  // The member pointer selects which of the model's lists to write. Unlike the solids, these boxes
  // are kept beyond the boundary too.
  std::vector<BoxForm> placed;
  for (const city_files::Placement& placement : plan.placements) {
    for (const BoxForm& local : baked[placement.model].*boxes) {
      placed.push_back(TransformedBox(local, placement.Transform()));
    }
  }
  city_files::WriteRecords(file, placed);
}

void WriteMap(const CityPlan& plan, const std::vector<BakedModel>& baked) {
  std::vector<MapMark> marks;
  for (const city_files::Placement& placement : plan.placements) {
    for (const MapMark& mark : baked[placement.model].mapMarks) {
      marks.push_back(mark.Transformed(placement.Transform()));
    }
  }
  DrawCityMap(plan.layout, std::move(marks)).SavePng(AssetPath(kCityMapAsset));
}

void WriteModels(const CityPlan& plan, std::vector<BakedModel> baked) {
  std::vector<city_files::Placement> placements = plan.placements;
  // Drops placements whose model has nothing to draw at its coarsest level. Their solids and map
  // marks are unaffected, as those are written from the plan's full list. This has to happen
  // before the loop below moves the meshes away.
  std::erase_if(placements, [&](const city_files::Placement& placement) {
    return baked[placement.model].levels.back().indices.empty();
  });
  city_files::WriteRecords(city_files::kPlacements, placements);

  std::vector<NamedMesh> meshes{
      {std::string(city_files::kRoads), plan.colliders.roads.Build()},
      {std::string(city_files::kPavements), plan.colliders.pavements.Build()},
      {std::string(city_files::kLawns), plan.colliders.lawns.Build()},
  };
  std::vector<city_files::Model> models;
  for (size_t index = 0; index < baked.size(); ++index) {
    const SceneryModel& model = plan.models[index];
    // Every model gets a record, even one without a mesh, because placements refer to models by
    // index and skipping one would shift the rest.
    models.push_back({model.reach, model.surroundings != Surroundings::City});
    for (const Lod lod : kAllLods) {
      MeshData& mesh = baked[index].levels[static_cast<int>(lod)];
      if (!mesh.indices.empty())
        meshes.push_back({city_files::MeshName(index, lod), std::move(mesh)});
    }
  }
  city_files::WriteRecords(city_files::kModels, models);
  SaveMeshFile(AssetPath(city_files::kMeshes), meshes);
}

void BakeCity() {
  const Layout layout;
  CityPlan plan(layout);
  const Props props(plan);
  // The ground is painted first and cut into tiles last, so that the steps between can still
  // change it.
  LayGround(plan);
  BuildUpDistricts(plan, props);
  LayOutParks(plan, props);
  FurnishStreets(plan, props);
  DigUnderpass(plan);
  CloseOutskirts(plan, props);
  TileGround(plan);

  std::vector<BakedModel> baked = BakeModels(plan);
  WriteSolids(plan, baked);
  WritePlacedBoxes(plan, baked, &BakedModel::opaqueCores, city_files::kOpaqueCores);
  WritePlacedBoxes(plan, baked, &BakedModel::cameraScreens, city_files::kCameraScreens);
  WriteMap(plan, baked);
  // Gives the baked models away, so it must stay behind the other writers, which read them.
  WriteModels(plan, std::move(baked));
}

}  // namespace
}  // namespace morvane

// The try block spans the whole function, so an exception from any step ends in a message and exit
// code 1.
int main() try { morvane::BakeCity(); } catch (const std::exception& error) {
  fmt::print(stderr, "bake_city: {}\n", error.what());
  return 1;
}
