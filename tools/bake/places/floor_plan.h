#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/places/swatches.h"
#include "bake/places/wall_side.h"
#include "scenes/city/building_layout.h"

namespace morvane {

/// Rooms are drawn along the middle of their walls. These say how far the faces lie from there.
inline constexpr float kInnerFace = 0.07f;
inline constexpr float kOuterFace = 0.15f;
/// From a ceiling to the floor above.
inline constexpr float kSlabThickness = 0.3f;

struct PlanRoom {
  std::string name;
  int storey = 0;
  Area area;
  float floorLevel = 0;
  float ceilingLevel = 0;
  /// Two make a chequer.
  std::vector<Surface> floor;
  /// Planks or carpet, which feet hear as boards.
  bool isBoarded = true;
  std::array<Surface, kWallSides.size()> walls;
  std::vector<DataNode> furniture;
  /// What is fixed to, or stands against, its walls from the outside.
  std::vector<DataNode> outside;

  Area Inside() const { return area.Grown(-kInnerFace); }
};

enum class OpeningKind { Door, Arch, Gate, Window, ShopWindow };
enum class DoorStyle { Panelled, Glazed, Steel };

struct PlanOpening {
  OpeningKind kind = OpeningKind::Door;
  std::string name;
  /// The room that lists it, and into which a door swings.
  int room = 0;
  int beyond = kOutOfDoors;
  WallSide side = WallSide::Front;
  /// Along the wall in the plan's coordinates, and up from the ground.
  Area hole;
  Surface paint;
  DoorStyle style = DoorStyle::Panelled;
  bool isHingedLeft = false;
  bool startsOpen = false;
  std::optional<Surface> curtains;
  std::optional<Color> flowers;

  bool IsWalkedThrough() const { return kind <= OpeningKind::Gate; }
};

/// A straight flight, under a well of the same size.
struct PlanStairs {
  Area area;
  WallSide risesTo = WallSide::Back;
  int room = 0;
  int roomAbove = 0;
};

/// A file of data/plans/, checked. The README there explains the format.
struct FloorPlan {
  FloorPlan(const DataNode& file, const Swatches& swatches);

  /// The openings in one wall of a room, whichever of their two rooms lists them.
  std::vector<const PlanOpening*> OpeningsIn(int room, WallSide side) const;
  /// The middle of an opening's lower edge, on the line of its wall.
  Vec3 SillOf(const PlanOpening& opening) const;
  /// The room of that storey that holds the point, or kOutOfDoors.
  int RoomAt(int storey, Vec2 point) const;

  std::vector<PlanRoom> rooms;
  std::vector<PlanOpening> openings;
  std::vector<PlanStairs> stairs;
  /// The outer face of each storey's walls.
  std::vector<Surface> facings;
};

/// The side that an entry names with one of its keys, as in {"left": 2.5}.
std::optional<WallSide> SideNamedBy(const DataNode& entry);
/// Reads [x, z, width, depth].
Area ReadRectangle(const DataNode& node);
/// The entries of a list that may be left out.
std::vector<DataNode> ItemsOf(const DataNode& table, std::string_view key);

}  // namespace morvane
