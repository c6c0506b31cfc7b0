/*
 * Turns a list of triangles into a tree of boxes and casts rays through it. AddNode reorders the
 * triangles while it appends nodes depth first, so a node's place in nodes_ carries meaning: a
 * first child directly follows its parent. Cast then walks the tree with a small stack of its own,
 * skips boxes that Crosses rejects and runs Intersect on the triangles of the leaves. Distances
 * and reach are measured in lengths of the ray's direction.
 */
#include "scenes/models/triangle_tree.h"

#include <algorithm>
#include <array>

#include "platform/render/mesh.h"

namespace morvane {
namespace {

constexpr std::uint32_t kLeafSize = 4;
/// Every split halves its triangles, so no tree is deeper.
constexpr int kMaxDepth = 34;

int LongestAxis(Vec3 size) {
  if (size.x > size.y && size.x > size.z) return 0;
  return size.y > size.z ? 1 : 2;
}

// Entry starts at 0 and exit ends at reach, so a box behind the origin or beyond the nearest hit
// so far is rejected, while one around the origin counts as crossed.
bool Crosses(const Bounds& bounds, Vec3 origin, Vec3 inverseDirection, float reach) {
  const Vec3 toMin = (bounds.min - origin) * inverseDirection;
  const Vec3 toMax = (bounds.max - origin) * inverseDirection;
  const Vec3 entry = glm::min(toMin, toMax);
  const Vec3 exit = glm::max(toMin, toMax);
  return std::max(std::max(entry.x, entry.y), std::max(entry.z, 0.0f)) <=
         std::min(std::min(exit.x, exit.y), std::min(exit.z, reach));
}

/// The Möller-Trumbore test.
std::optional<TriangleTree::Hit> Intersect(const Triangle& triangle, const Ray& ray, float reach) {
  const Vec3 toB = triangle.b - triangle.a;
  const Vec3 toC = triangle.c - triangle.a;
  const Vec3 across = glm::cross(ray.direction, toC);
  const float determinant = glm::dot(toB, across);
  // A ray that runs in the triangle's plane gives a determinant near 0, and the division below
  // would blow up.
  if (std::abs(determinant) < 1e-12f) return {};

  const float scale = 1 / determinant;
  const Vec3 toOrigin = ray.origin - triangle.a;
  const float shareOfB = glm::dot(toOrigin, across) * scale;
  if (shareOfB < 0 || shareOfB > 1) return {};
  const Vec3 upright = glm::cross(toOrigin, toB);
  const float shareOfC = glm::dot(ray.direction, upright) * scale;
  if (shareOfC < 0 || shareOfB + shareOfC > 1) return {};

  // For corners (0,0,0), (1,0,0), (0,1,0) and a ray from (0.25,0.25,1) towards -z, the determinant
  // is 1, both shares are 0.25 and the distance is 1: a hit on the front.
  const float distance = glm::dot(toC, upright) * scale;
  if (distance <= 0 || distance >= reach) return {};
  return TriangleTree::Hit{.distance = distance, .isBackFace = determinant < 0};
}

}  // namespace

Triangle Triangle::Transformed(const Mat4& transform) const {
  return {transform * Vec4(a, 1), transform * Vec4(b, 1), transform * Vec4(c, 1)};
}

// The number of indices must be a multiple of three, as corners are read without a check.
std::vector<Triangle> TrianglesOf(const MeshData& mesh, const Mat4& transform) {
  std::vector<Triangle> triangles;
  const auto corner = [&](size_t index) { return mesh.vertices[mesh.indices[index]].position; };
  for (size_t index = 0; index < mesh.indices.size(); index += 3) {
    const Triangle triangle{corner(index), corner(index + 1), corner(index + 2)};
    triangles.push_back(triangle.Transformed(transform));
  }
  return triangles;
}

TriangleTree::TriangleTree(std::vector<Triangle> triangles) : triangles_(std::move(triangles)) {
  if (!triangles_.empty()) AddNode(0, triangles_.size());
}

void TriangleTree::AddNode(std::uint32_t first, std::uint32_t count) {
  const auto begin = triangles_.begin() + first;
  const auto end = begin + count;
  Bounds bounds;
  Bounds centres;
  for (auto triangle = begin; triangle != end; ++triangle) {
    for (const Vec3& corner : {triangle->a, triangle->b, triangle->c}) bounds.Add(corner);
    // The sum of the corners is three times the centre. The factor is the same on each axis, so it
    // changes neither the longest axis nor the order.
    centres.Add(triangle->a + triangle->b + triangle->c);
  }
  const size_t node = nodes_.size();
  nodes_.push_back({.bounds = bounds, .first = first, .count = count});
  if (count <= kLeafSize) return;

  const int axis = LongestAxis(centres.Size());
  const std::uint32_t half = count / 2;
  // Splitting by count rather than by position ends the recursion even when all centres coincide.
  std::ranges::nth_element(begin, begin + half, end, {}, [axis](const Triangle& triangle) {
    return triangle.a[axis] + triangle.b[axis] + triangle.c[axis];
  });
  AddNode(first, half);
  // The second child's index is known only once the whole first subtree is in place. The node is
  // reached by index because the recursion may have moved the vector's storage.
  nodes_[node].first = nodes_.size();
  nodes_[node].count = 0;
  AddNode(first + half, count - half);
}

std::optional<TriangleTree::Hit> TriangleTree::NearestHit(const Ray& ray, float reach) const {
  return Cast(ray, reach, false);
}

bool TriangleTree::HitsAnything(const Ray& ray, float reach) const {
  return Cast(ray, reach, true).has_value();
}

std::optional<TriangleTree::Hit> TriangleTree::Cast(const Ray& ray, float reach,
                                                    bool stopsAtFirst) const {
  if (nodes_.empty()) return {};
  // Kept finite, because a ray that runs in the face of a box would otherwise multiply 0 by it.
  const Vec3 inverseDirection = glm::clamp(1.0f / ray.direction, -1e20f, 1e20f);
  std::optional<Hit> nearest;
  std::array<std::uint32_t, kMaxDepth> waiting;
  int waitingCount = 0;
  // Each level takes one entry and adds two, so the stack grows by at most one per level.
  waiting[waitingCount++] = 0;

  while (waitingCount > 0) {
    const std::uint32_t index = waiting[--waitingCount];
    const Node& node = nodes_[index];
    if (!Crosses(node.bounds, ray.origin, inverseDirection, reach)) continue;
    if (node.count == 0) {
      waiting[waitingCount++] = node.first;
      waiting[waitingCount++] = index + 1;
    }
    for (std::uint32_t offset = 0; offset < node.count; ++offset) {
      const auto hit = Intersect(triangles_[node.first + offset], ray, reach);
      if (!hit) continue;
      if (stopsAtFirst) return hit;
      nearest = hit;
      // Shortening the reach makes later boxes and triangles count only if they are nearer.
      reach = hit->distance;
    }
  }
  return nearest;
}

}  // namespace morvane
