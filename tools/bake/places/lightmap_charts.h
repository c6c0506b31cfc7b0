#pragma once

#include <vector>

#include "platform/render/mesh.h"
#include "scenes/city/area.h"

namespace morvane {

/// A flat patch of a mesh and the texels that hold its light. What lies flat on a surface, like a
/// rug or a skirting board, shares that surface's chart and so its shadows.
struct LightChart {
  /// From the mesh's space to the chart's, whose z is its normal.
  glm::mat3 axes;
  Area extent;
  float lowest = 0;
  float highest = 0;
  std::vector<std::uint32_t> vertices;
  Size2 firstTexel;
  Size2 texels;

  Vec3 Normal() const { return glm::transpose(axes)[2]; }
  /// The point just above the patch that a texel stands for.
  Vec3 PointOf(Size2 texel) const;
};

struct LightAtlas {
  std::vector<LightChart> charts;
  Size2 size;
};

/// Lays the mesh's Lightmapped triangles out in one picture, and sets its lightmap coordinates.
LightAtlas UnwrapForLight(MeshData& mesh, float texelSize);

}  // namespace morvane
