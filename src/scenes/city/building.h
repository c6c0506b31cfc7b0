#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/mesh_file.h"
#include "platform/scene/object.h"
#include "scenes/city/building_layout.h"

namespace morvane {

class Room;

/// A named place as the bake left it. Any thread may load one, and its meshes stay on disk until
/// they are drawn.
struct BuildingKit {
  explicit BuildingKit(std::string_view placeId);

  std::string id;
  BuildingLayout layout;
  MeshFile meshes;
};

/// A door, gate, drawer, cupboard door or sheet of glass: an object with a renderer, a collider
/// and a kinematic body, for the rules to give behaviour to.
struct BuildingLeaf {
  LeafLayout layout;
  Handle<Object> object;

  /// Poses it, from 0 (shut) to 1.
  void SetOpenness(float share) const;
};

/// An empty object where a piece of loot lies or someone stands. One in a drawer is its child.
struct BuildingSpot {
  SpotLayout layout;
  Handle<Object> object;
};

/// All of a place that stays in the city: its outside, every collider, its rooms as the renderer
/// knows them, its leaves and its spots. The lists follow those of the layout.
struct Building {
  Handle<Object> root;
  std::vector<Handle<Room>> rooms;
  std::vector<BuildingLeaf> leaves;
  std::vector<BuildingSpot> spots;

  /// These throw FatalError when the plan has none of that name.
  const BuildingLeaf& Leaf(std::string_view name) const;
  const BuildingSpot& Spot(std::string_view name) const;
};

Building AddBuilding(const BuildingKit& kit, std::string name);

/// Gives a new root the look of the rooms and their furniture. Nothing else depends on it, so it
/// may be destroyed and made again at any time.
void AddInterior(const BuildingKit& kit, Object& root);

}  // namespace morvane
