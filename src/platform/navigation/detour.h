#pragma once

// Private to this folder.

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/navigation/nav_mesh.h"

namespace morvane {

inline constexpr int kMostPolygonsInTile = 1024;
inline constexpr int kLongestCorridor = 1024;

/// The ground under barriers has areas of its own, beyond the game's, so that neighbouring barriers
/// never share a polygon. Such a polygon has this flag while it is closed.
inline constexpr int kBarrierAreaCount = 32;
inline constexpr unsigned short kClosedFlag = 1 << kAreaCount;

template <auto free>
struct FreeWith {
  void operator()(auto* pointer) const { free(pointer); }
};
/// Something that the library has allocated, and that `free` gives back.
template <class T, auto free>
using Owned = std::unique_ptr<T, FreeWith<free>>;

/// A point on the mesh.
struct NavSpot {
  dtPolyRef polygon = 0;
  Vec3 position;
};

/// The polygons from one spot towards another, and how far they lead.
struct NavCorridor {
  std::vector<dtPolyRef> polygons;
  Vec3 end;
  bool isComplete = false;
};

dtQueryFilter FilterFor(const PathRules& rules);

struct NavMesh::Detour {
  /// The bytes are a dtNavMeshParams, and then each tile after its size.
  explicit Detour(std::string_view bytes);

  std::optional<NavSpot> Nearest(Vec3 point, Vec3 reach, AreaMask areas) const;
  /// Where someone standing at the point is, or would best be headed: on his floor if possible.
  std::optional<NavSpot> Locate(Vec3 point, AreaMask areas) const;
  NavCorridor FindCorridor(const NavSpot& from, const NavSpot& to, PathRules rules) const;
  /// From `from` to `to`, both included.
  std::vector<Vec3> Straighten(Vec3 from, Vec3 to, std::span<const dtPolyRef> polygons) const;

  dtNavMesh mesh;
  dtNavMeshQuery query;
};

}  // namespace morvane
