#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/places/wall_side.h"
#include "bake/places/workshop.h"

namespace morvane {

/// One entry of a plan's furniture, being made. It stands on the current frame's origin and faces
/// +z, so whoever looks at its front has +x on the left.
struct Piece {
  DataNode entry;
  std::string name;
  Vec3 size;
  std::vector<Surface> tints;
  /// The heights at which things can stand on it, from the lowest to its top. Its maker adds them.
  std::vector<float> shelves;

  /// Its box, from the back of its foot to the front of its top.
  Vec3 Low() const { return -Flat(size) / 2.0f; }
  Vec3 High() const { return Low() + size; }
  int Count(int fallback) const;
  /// For variety that does not change from one bake to the next.
  std::uint64_t seed = 0;
};

/// A kind of piece that we model ourselves.
struct Maker {
  void (*make)(Workshop&, Piece&);
  // What it has unless the plan says otherwise.
  Vec3 size;
  std::vector<std::string> tints;
  float elevation = 0;
  /// Then `elevation` is that of its top, from the ceiling.
  bool hangs = false;
};

using Makers = std::map<std::string, Maker>;

Makers DecorMakers();
Makers LampMakers();
Makers CabinetMakers();
Makers SignMakers();
Makers FrontageMakers();
Makers GardenMakers();

/// Where a list of pieces goes: a room, or the lot.
struct Setting {
  /// What "at" and distances along walls are measured from.
  Vec2 origin;
  /// The faces of the walls that pieces can stand against.
  Area walls;
  float floorLevel = 0;
  float ceilingLevel = 0;
  /// Pieces then stand against the outer side of `walls`.
  bool isAround = false;
};

void PlacePiece(Workshop& workshop, const DataNode& entry, const Setting& setting);
/// Hangs one of the pieces that we make, as it comes, from a point of the ceiling.
void HangPiece(Workshop& workshop, const std::string& kind, Vec3 from);

}  // namespace morvane
