/*
 * Stores building layouts as JSON and names the assets that belong to a place. The macros derive
 * both directions of the conversion from lists of fields, and Load and Save run them over the
 * whole layout. The naming functions give writer and reader the same keys.
 */
#include "scenes/city/building_layout.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/storage/files.h"

// Has to be declared before anything converts a Vec3, or the library's general template would be
// used.
template <>
struct nlohmann::adl_serializer<morvane::Vec3> {
  static void to_json(json& node, const morvane::Vec3& vector) {
    node = {vector.x, vector.y, vector.z};
  }
  static void from_json(const json& node, morvane::Vec3& vector) {
    // Fewer than three numbers make at() throw, while extra ones are ignored.
    vector = {node.at(0).get<float>(), node.at(1).get<float>(), node.at(2).get<float>()};
  }
};

namespace morvane {

// Member names are the JSON keys, and each listed one must be present on reading. A leaf's kind is
// stored as its number, so reordering LeafKind changes the meaning of files already baked.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Bounds, min, max)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SolidLayout, centre, size, euler, isFloor, isWooden,
                                   isCameraScreen)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(RoomLayout, name, storey, bounds, light)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ViewLayout, bounds, room, beyond, isSeenFromOutside, leaf)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LeafLayout, name, kind, position, yaw, swing, slide, solid,
                                   startsOpen)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SpotLayout, name, loot, position, yaw, room, leaf)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SceneryLayout, name, levels, castsShadow)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(BuildingLayout, position, yaw, solids, rooms, views, leaves,
                                   spots, scenery)

std::string BuildingLayoutAsset(std::string_view placeId) {
  return fmt::format("places/{}.json", placeId);
}

BuildingLayout BuildingLayout::Load(std::string_view placeId) {
  return nlohmann::json::parse(ReadAsset(BuildingLayoutAsset(placeId))).get<BuildingLayout>();
}

void BuildingLayout::Save(std::string_view placeId) const {
  WriteAsset(BuildingLayoutAsset(placeId), nlohmann::json(*this).dump());
}

std::string PlanFile(std::string_view placeId) {
  return fmt::format("plans/{}.json", placeId);
}

std::string BuildingMeshAsset(std::string_view placeId) {
  return fmt::format("places/{}.mesh", placeId);
}

std::string RoomMeshName(int room) {
  // The number is the index in the layout, from 0, so "room 2" is the third room. Mesh file and
  // layout must therefore come from the same bake.
  return fmt::format("room {}", room);
}

std::string LeafMeshName(int leaf) {
  return fmt::format("leaf {}", leaf);
}

std::string SceneryMeshName(int scenery, int level) {
  return fmt::format("scenery {} {}", scenery, level);
}

}  // namespace morvane
