/*
 * Cuts every triangle of a mesh against the boxes in turn and builds new index lists from what
 * stays outside. A triangle begins as one convex polygon, and a box may split it into as many as
 * six convex pieces, each of which then meets the next box. Corners made by a cut are appended to
 * a copy of the mesh's vertices, so the old indices stay valid. The surviving pieces are fanned
 * back into triangles, part by part.
 */
#include "bake/places/clipping.h"

#include <algorithm>
#include <utility>

namespace morvane {
namespace {

/// Convex, as indices of vertices.
using Polygon = std::vector<std::uint32_t>;

class Clipper {
 public:
  explicit Clipper(std::vector<Vertex>& vertices) : vertices_(vertices) {}

  /// The parts of the polygon that lie outside the box.
  std::vector<Polygon> Outside(Polygon polygon, const Bounds& box) {
    if (!Reaches(polygon, box)) return {std::move(polygon)};
    std::vector<Polygon> parts;
    for (int axis = 0; axis < 3; ++axis) {
      // Each cut leaves in `polygon` only what is within the plane, so the pieces cannot overlap.
      // What remains after six cuts is inside the box and is dropped.
      parts.push_back(CutOff(polygon, axis, box.min[axis], -1));
      parts.push_back(CutOff(polygon, axis, box.max[axis], 1));
    }
    std::erase_if(parts, [](const Polygon& part) { return part.size() < 3; });
    return parts;
  }

 private:
  bool Reaches(const Polygon& polygon, const Bounds& box) const {
    Bounds bounds;
    for (const std::uint32_t index : polygon) bounds.Add(vertices_[index].position);
    return glm::all(glm::lessThan(bounds.min, box.max)) &&
           glm::all(glm::lessThan(box.min, bounds.max));
  }

  /// Takes from `polygon`, and returns, what lies beyond a plane in the direction `way`.
  Polygon CutOff(Polygon& polygon, int axis, float plane, float way) {
    const auto beyond = [&](std::uint32_t index) {
      return (vertices_[index].position[axis] - plane) * way;
    };
    Polygon taken;
    Polygon left;
    for (size_t corner = 0; corner < polygon.size(); ++corner) {
      const std::uint32_t from = polygon[corner];
      const std::uint32_t to = polygon[(corner + 1) % polygon.size()];
      (beyond(from) > 0 ? taken : left).push_back(from);
      if ((beyond(from) > 0) == (beyond(to) > 0)) continue;
      // With `from` 3 beyond the plane and `to` 1 short of it, the share is 3 / (3 + 1) = 0.75.
      // The divisor cannot be zero, as just one end is beyond.
      taken.push_back(AddBetween(from, to, beyond(from) / (beyond(from) - beyond(to))));
      // Both pieces use the same new vertex, so no crack opens between them.
      left.push_back(taken.back());
    }
    polygon = std::move(left);
    return taken;
  }

  std::uint32_t AddBetween(std::uint32_t from, std::uint32_t to, float share) {
    Vertex vertex = vertices_[from];
    vertex.position = glm::mix(vertex.position, vertices_[to].position, share);
    vertex.uv = glm::mix(vertex.uv, vertices_[to].uv, share);
    vertex.openness = glm::mix(int{vertex.openness}, int{vertices_[to].openness}, share);
    vertices_.push_back(vertex);
    return vertices_.size() - 1;
  }

  std::vector<Vertex>& vertices_;
};

}  // namespace

MeshData ClipAway(const MeshData& mesh, std::span<const Bounds> boxes) {
  MeshData clipped{.vertices = mesh.vertices};
  Clipper clipper(clipped.vertices);
  for (const MeshPart& part : mesh.parts) {
    std::vector<std::uint32_t> triangles;
    for (std::uint32_t first = 0; first < part.indexCount; first += 3) {
      const auto triangle = mesh.indices.begin() + part.firstIndex + first;
      std::vector<Polygon> polygons{Polygon(triangle, triangle + 3)};
      for (const Bounds& box : boxes) {
        // Empties the list first, so that it can collect this box's pieces for the next box.
        for (Polygon& polygon : std::exchange(polygons, {})) {
          std::ranges::move(clipper.Outside(std::move(polygon), box), std::back_inserter(polygons));
        }
      }
      for (const Polygon& polygon : polygons) {
        for (size_t corner = 2; corner < polygon.size(); ++corner) {
          triangles.insert(triangles.end(), {polygon[0], polygon[corner - 1], polygon[corner]});
        }
      }
    }
    if (!triangles.empty()) clipped.AddTriangles(part.material, triangles);
  }
  return clipped;
}

}  // namespace morvane
