#pragma once

// What the bake works out from a floor plan besides its meshes. All of it is in the plan's frame:
// y is 0 on the ground, x runs to the right and z away as seen from the street.

#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace morvane {

/// In place of a room's or a leaf's index.
inline constexpr int kOutOfDoors = -1;
inline constexpr int kNoLeaf = -1;

struct SolidLayout {
  Vec3 centre;
  Vec3 size;
  Vec3 euler;
  bool isFloor = false;
  /// Boards or carpet underfoot; any other floor is stone.
  bool isWooden = false;
  /// Stops only the chase camera.
  bool isCameraScreen = false;
};

struct RoomLayout {
  std::string name;
  int storey = 0;
  Bounds bounds;
  /// What lights the things that move through it.
  Vec3 light;
};

/// A hole through which a room sees another, or the outdoors.
struct ViewLayout {
  Bounds bounds;
  int room = 0;
  int beyond = kOutOfDoors;
  /// False for a window that is opaque from the street.
  bool isSeenFromOutside = true;
  /// The door that blocks it while shut.
  int leaf = kNoLeaf;
};

enum class LeafKind { Door, Gate, CupboardDoor, Drawer, SafeDoor, Pane };

/// A part that swings, slides or breaks, in its shut pose. A hinged one turns about its own y axis.
struct LeafLayout {
  std::string name;
  LeafKind kind = LeafKind::Door;
  Vec3 position;
  float yaw = 0;
  /// How it gets from shut to open, in its own frame.
  float swing = 0;
  Vec3 slide;
  /// Its collider, in its own frame.
  Bounds solid;
  bool startsOpen = false;
};

/// The name of the spots that the bake marks in the gaps on tables and shelves.
inline constexpr std::string_view kSpareSpot = "spare";

/// A point that the rules care about: where a piece of loot lies, or where someone stands.
struct SpotLayout {
  std::string name;
  /// The catalogue's name for the loot that lies here, if any does.
  std::string loot;
  Vec3 position;
  float yaw = 0;
  int room = kOutOfDoors;
  /// The leaf that shuts it in. A drawer also carries it.
  int leaf = kNoLeaf;
};

/// A mesh of the outside, in up to three levels of detail.
struct SceneryLayout {
  /// If it has one, it gets an object of its own, which the rules can hide.
  std::string name;
  int levels = 0;
  bool castsShadow = true;
};

struct BuildingLayout {
  /// The plan's origin and heading in the city.
  Vec3 position;
  float yaw = 0;
  std::vector<SolidLayout> solids;
  std::vector<RoomLayout> rooms;
  std::vector<ViewLayout> views;
  std::vector<LeafLayout> leaves;
  std::vector<SpotLayout> spots;
  std::vector<SceneryLayout> scenery;

  /// Throws FatalError when the place has not been baked.
  static BuildingLayout Load(std::string_view placeId);
  void Save(std::string_view placeId) const;
};

/// The name of a place's plan within data/.
std::string PlanFile(std::string_view placeId);

std::string BuildingLayoutAsset(std::string_view placeId);

// The file that holds a building's meshes, and their names in it.
std::string BuildingMeshAsset(std::string_view placeId);
std::string RoomMeshName(int room);
std::string LeafMeshName(int leaf);
std::string SceneryMeshName(int scenery, int level);

}  // namespace morvane
