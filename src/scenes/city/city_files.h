#pragma once

// What the bake leaves for the city scene. Both sides are built from this header together, so the
// records are stored as they lie in memory.

#include <cstring>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/storage/files.h"
#include "scenes/city/area.h"
#include "scenes/models/outdoors/scenery_builder.h"

namespace morvane::city_files {

/// Every level of every model, and the ground's colliders.
inline constexpr std::string_view kMeshes = "city/meshes.bin";
inline constexpr std::string_view kModels = "city/models.bin";
inline constexpr std::string_view kPlacements = "city/placements.bin";
/// BoxForms in the world.
inline constexpr std::string_view kSolids = "city/solids.bin";
/// Indices (uint32_t) into kSolids of those that are boards to walk on: porch decks.
inline constexpr std::string_view kDecks = "city/decks.bin";
/// BoxForms in the world: the cores of buildings that hide what lies behind them.
inline constexpr std::string_view kOpaqueCores = "city/opaque_cores.bin";
/// BoxForms in the world that stop only the chase camera.
inline constexpr std::string_view kCameraScreens = "city/camera_screens.bin";

/// The names of the ground's colliders among the meshes.
inline constexpr std::string_view kRoads = "Roads";
inline constexpr std::string_view kPavements = "Pavements";
inline constexpr std::string_view kLawns = "Lawns";

inline std::string MeshName(size_t model, Lod lod) {
  return fmt::format("{}.{}", model, static_cast<int>(lod));
}

struct Model {
  LodReach reach;
  bool castsShadow = true;
};

/// One appearance of a model.
struct Placement {
  int model = 0;
  Vec3 position;
  float yaw = 0;
  Vec3 scale{1};

  Mat4 Transform() const { return ComposeMatrix(position, FromYaw(yaw), scale); }
};

template <class Record>
void WriteRecords(std::string_view asset, const std::vector<Record>& records) {
  static_assert(std::is_trivially_destructible_v<Record>, "a record may own nothing");
  WriteAsset(asset,
             {reinterpret_cast<const char*>(records.data()), records.size() * sizeof(Record)});
}

template <class Record>
std::vector<Record> ReadRecords(std::string_view asset) {
  const std::string bytes = ReadAsset(asset);
  if (bytes.empty() || bytes.size() % sizeof(Record) != 0) throw FatalError("{} is damaged", asset);
  std::vector<Record> records(bytes.size() / sizeof(Record));
  std::memcpy(static_cast<void*>(records.data()), bytes.data(), bytes.size());
  return records;
}

}  // namespace morvane::city_files
