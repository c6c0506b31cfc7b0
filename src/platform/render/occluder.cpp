/*
 * Rasterises boxes on the CPU into a coarse grid of depths, then tells whether other boxes lie
 * behind them. The constructor sets the grid size, eye, view matrix and spread before it draws,
 * since the projections read them. Draw reduces a box to at most three planes of inverse depth and
 * a convex outline, which Fill combines cell by cell. Hides projects a box through the same
 * functions and compares its nearest depth with the grid. The boxes to draw come from enabled
 * components, which keep them in world space.
 */
#include "platform/render/occluder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/matrix_inverse.hpp>

#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/scene/object.h"

namespace morvane {
namespace {

/// Across the map; its rows follow from the picture's shape. A coarser map costs less and hides
/// less.
constexpr int kMapColumns = 128;
/// Beyond this the buildings that occluders stand for may have begun to dissolve.
constexpr float kOccluderReach = 130;

// The bits of an index choose the signs on x, y and z: corner 5 is +x, -y, +z. Draw relies on this
// to find a box's edges.
std::array<Vec3, 8> CornersOf(const OccluderBox& box) {
  std::array<Vec3, 8> corners;
  for (int index = 0; index < 8; ++index) {
    const Vec3 signs(index & 1 ? 1 : -1, index & 2 ? 1 : -1, index & 4 ? 1 : -1);
    corners[index] = box.center + box.rotation * (box.halfSize * signs);
  }
  return corners;
}

std::array<Vec3, 8> CornersOf(const Bounds& bounds) {
  std::array<Vec3, 8> corners;
  for (int index = 0; index < 8; ++index) {
    corners[index] = {index & 1 ? bounds.max.x : bounds.min.x,
                      index & 2 ? bounds.max.y : bounds.min.y,
                      index & 4 ? bounds.max.z : bounds.min.z};
  }
  return corners;
}

float DistanceTo(const OccluderBox& box, Vec3 point) {
  // In the box's own axes the nearest point of the box is a plain clamp. A point inside gives 0.
  const Vec3 local = glm::inverse(box.rotation) * (point - box.center);
  return glm::distance(local, glm::clamp(local, -box.halfSize, box.halfSize));
}

// Positive when `point` lies to the left of the line: (0,0), (1,0) and (0,1) give 1.
float Cross(Vec2 from, Vec2 to, Vec2 point) {
  return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

/// Counter-clockwise, and empty for fewer than three points; `points` is reordered.
std::vector<Vec2> ConvexHull(std::vector<Vec2>& points) {
  if (points.size() < 3) return {};
  std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  std::vector<Vec2> hull(2 * points.size());
  size_t size = 0;
  // Drops earlier points that make no left turn, duplicates and points along an edge included.
  // `floor` keeps it from eating into what must stay.
  const auto add = [&](Vec2 point, size_t floor) {
    while (size >= floor && Cross(hull[size - 2], hull[size - 1], point) <= 0) --size;
    hull[size++] = point;
  };
  for (const Vec2& point : points) add(point, 2);
  // The way back starts from the last point of the lower chain, which must not be dropped.
  const size_t lowerSize = size + 1;
  for (auto point = points.rbegin() + 1; point != points.rend(); ++point) add(*point, lowerSize);
  // The way back ends on the first point again, so that repeat goes. Points all on one line leave
  // two, which Fill turns away.
  hull.resize(size > 0 ? size - 1 : 0);
  return hull;
}

}  // namespace

void Occluder::OnEnable() {
  const Mat4& world = Owner().WorldMatrix();
  const Quat turn = Owner().Rotation();
  // Enabling again rebuilds the list instead of adding to it.
  worldBoxes_.clear();
  for (const OccluderBox& box : boxes_) {
    worldBoxes_.push_back({.center = world * Vec4(box.center, 1),
                           .halfSize = box.halfSize,
                           .rotation = turn * box.rotation});
  }
  Graphics::Get().stage.occluders.Add(*this);
}

void Occluder::OnDisable() {
  Graphics::Get().stage.occluders.Remove(*this);
}

OcclusionMap::OcclusionMap(const Camera& camera, Roster<Occluder>& occluders) {
  // Leaves depths_ empty, which Hides takes as nothing hidden.
  if (camera.isOrthographic) return;
  const Vec2 size = camera.PixelSize();
  columns_ = kMapColumns;
  // A picture of 1920 by 1080 gives 72 rows.
  rows_ = std::max(1, static_cast<int>(std::lround(kMapColumns * size.y / size.x)));
  depths_.assign(static_cast<size_t>(columns_) * rows_, kInfinity);
  const Object& owner = camera.Owner();
  eye_ = owner.Position();
  worldToView_ = glm::affineInverse(ComposeMatrix(eye_, owner.Rotation()));
  const float rise = std::tan(glm::radians(camera.fieldOfView / 2));
  spread_ = {rise * size.x / size.y, rise};
  nearClip_ = camera.nearClip;

  occluders.ForEach([&](const Occluder& occluder) {
    for (const OccluderBox& box : occluder.WorldBoxes()) {
      if (DistanceTo(box, eye_) < kOccluderReach) Draw(box);
    }
  });
}

// Both ends are included: 2.3 to 4.0 covers cells 2 and 3. A rectangle off the map comes out with
// `first` beyond `last`, so loops over it do nothing.
OcclusionMap::CellRange OcclusionMap::CellsUnder(Vec2 low, Vec2 high) const {
  return {.first = glm::max(Size2(glm::floor(low)), Size2(0)),
          .last = glm::min(Size2(glm::ceil(high)), Size2(columns_, rows_)) - 1};
}

Vec3 OcclusionMap::ToView(Vec3 point) const {
  return worldToView_ * Vec4(point, 1);
}

// Divides by depth, so z must not be 0. A point straight ahead lands in the middle of the map.
Vec2 OcclusionMap::ToMap(Vec3 viewPoint) const {
  const Vec2 share = Vec2(viewPoint) / (viewPoint.z * spread_);
  return (share + 1.0f) * 0.5f * Vec2(columns_, rows_);
}

// Along the ray through map point (c, r), the plane n . p = offset lies at a depth whose inverse
// is linear in c and r.
OcclusionMap::DepthPlane OcclusionMap::DepthPlaneOf(Vec3 normal, float offset) const {
  // A plane squarely ahead at depth 10 has normal (0, 0, -1) and offset -10: both slopes are 0 and
  // atOrigin is 0.1.
  const Vec2 across = Vec2(normal) * spread_;
  return {.perColumn = 2 * across.x / (columns_ * offset),
          .perRow = 2 * across.y / (rows_ * offset),
          .atOrigin = (normal.z - across.x - across.y) / offset};
}

void OcclusionMap::Draw(const OccluderBox& box) {
  // Seen from outside a convex box, a ray enters it where it crosses the last of the faces that
  // turn towards the eye; a box turns no more than three faces to a point.
  std::array<DepthPlane, 3> fronts;
  size_t frontCount = 0;
  // Directions need only the turn, as the offsets below are already measured from the eye.
  const glm::mat3 turnToView(worldToView_);
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : {-1.0f, 1.0f}) {
      Vec3 normal(0);
      normal[axis] = side;
      normal = box.rotation * normal;
      // Negative when the eye is on the outer side of the face: a box centred 5 ahead with half
      // size 1 gives -5 + 1 = -4 for its near face.
      const float offset = glm::dot(normal, box.center - eye_) + box.halfSize[axis];
      if (offset < 0) fronts.at(frontCount++) = DepthPlaneOf(turnToView * normal, offset);
    }
  }
  // The eye is inside the box or on its surface.
  if (frontCount == 0) return;

  // The outline of what lies beyond the near plane.
  const std::array<Vec3, 8> corners = CornersOf(box);
  std::array<Vec3, 8> viewCorners;
  std::ranges::transform(corners, viewCorners.begin(), [&](Vec3 corner) { return ToView(corner); });
  std::vector<Vec2> outline;
  for (int index = 0; index < 8; ++index) {
    const Vec3& corner = viewCorners[index];
    if (corner.z >= nearClip_) outline.push_back(ToMap(corner));
    // Each edge is met once, from the end whose bit is clear. Where it crosses the near plane, the
    // crossing joins the outline.
    for (const int bit : {1, 2, 4}) {
      const Vec3& other = viewCorners[index | bit];
      if ((index & bit) || (corner.z >= nearClip_) == (other.z >= nearClip_)) continue;
      // With the plane at 0.1 and ends at -1 and 1, the share is 0.55. The ends lie on different
      // sides, so the divisor is not 0.
      const float share = (nearClip_ - corner.z) / (other.z - corner.z);
      outline.push_back(ToMap(glm::mix(corner, other, share)));
    }
  }
  Fill(ConvexHull(outline), std::span(fronts).first(frontCount));
}

void OcclusionMap::Fill(const std::vector<Vec2>& outline, std::span<const DepthPlane> fronts) {
  if (outline.size() < 3) return;
  Vec2 low(kInfinity);
  Vec2 high(-kInfinity);
  for (const Vec2& point : outline) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  const CellRange cells = CellsUnder(low, high);

  // A cell counts only when all of it lies within the outline, and at its deepest.
  const auto isInside = [&](int column, int row) {
    for (size_t index = 0; index < outline.size(); ++index) {
      const Vec2 from = outline[index];
      const Vec2 to = outline[(index + 1) % outline.size()];
      // The cross product changes evenly across a cell, so adding just the negative slopes gives
      // its least value over the four corners.
      const float perColumn = from.y - to.y;
      const float perRow = to.x - from.x;
      const float atCell = Cross(from, to, Vec2(column, row));
      if (atCell + std::min(perColumn, 0.0f) + std::min(perRow, 0.0f) < 0) return false;
    }
    return true;
  };
  for (int row = cells.first.y; row <= cells.last.y; ++row) {
    for (int column = cells.first.x; column <= cells.last.x; ++column) {
      if (!isInside(column, row)) continue;
      // Ends up as the smallest inverse, hence the greatest depth: inverses of 0.5 and 0.25 give a
      // depth of 4. The negative slopes again pick the worst corner of the cell.
      float nearestInverse = kInfinity;
      for (const DepthPlane& plane : fronts) {
        nearestInverse = std::min(
            nearestInverse, plane.atOrigin + plane.perColumn * column + plane.perRow * row +
                                std::min(plane.perColumn, 0.0f) + std::min(plane.perRow, 0.0f));
      }
      // At this corner a plane is never reached in front of the eye, so no finite depth would hold
      // for the whole cell.
      if (nearestInverse <= 0) continue;
      float& depth = depths_[static_cast<size_t>(row) * columns_ + column];
      depth = std::min(depth, 1 / nearestInverse);
    }
  }
}

bool OcclusionMap::Hides(const Bounds& bounds) const {
  if (depths_.empty() || bounds.IsEmpty()) return false;
  float nearest = kInfinity;
  Vec2 low(kInfinity);
  Vec2 high(-kInfinity);
  for (const Vec3& corner : CornersOf(bounds)) {
    const Vec3 viewCorner = ToView(corner);
    // Such a corner cannot be projected dependably, so the box counts as visible.
    if (viewCorner.z < nearClip_) return false;
    nearest = std::min(nearest, viewCorner.z);
    const Vec2 onMap = ToMap(viewCorner);
    low = glm::min(low, onMap);
    high = glm::max(high, onMap);
  }
  const CellRange cells = CellsUnder(low, high);
  // Off the map there is nothing to compare with, and the loops below would wrongly report it
  // hidden.
  if (cells.IsEmpty()) return false;
  for (int row = cells.first.y; row <= cells.last.y; ++row) {
    const float* depths = &depths_[static_cast<size_t>(row) * columns_];
    for (int column = cells.first.x; column <= cells.last.x; ++column) {
      // One cell that is not nearer is enough to show the box. Cells without occluders hold
      // kInfinity and so always end here.
      if (depths[column] >= nearest) return false;
    }
  }
  return true;
}

}  // namespace morvane
