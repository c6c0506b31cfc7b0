#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/math.h"

namespace morvane {

struct MeshData;

/// Its front is the side that cross(b - a, c - a) points to.
struct Triangle {
  Vec3 a;
  Vec3 b;
  Vec3 c;

  Triangle Transformed(const Mat4& transform) const;
};

std::vector<Triangle> TrianglesOf(const MeshData& mesh, const Mat4& transform = Mat4(1));

/// Triangles sorted into nested boxes, so that a ray finds what it hits quickly. It serves the
/// bakers of light and occlusion; any number of threads may cast rays at once.
class TriangleTree {
 public:
  struct Hit {
    float distance = 0;
    bool isBackFace = false;
  };

  explicit TriangleTree(std::vector<Triangle> triangles);

  std::optional<Hit> NearestHit(const Ray& ray, float reach) const;
  bool HitsAnything(const Ray& ray, float reach) const;

 private:
  /// A leaf holds `count` triangles from `first`. Otherwise `count` is 0, one child is the next
  /// node and `first` is the other.
  struct Node {
    Bounds bounds;
    std::uint32_t first = 0;
    std::uint32_t count = 0;
  };

  void AddNode(std::uint32_t first, std::uint32_t count);
  std::optional<Hit> Cast(const Ray& ray, float reach, bool stopsAtFirst) const;

  std::vector<Triangle> triangles_;
  std::vector<Node> nodes_;
};

}  // namespace morvane
