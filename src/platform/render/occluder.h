#pragma once

#include <span>
#include <utility>
#include <vector>

#include "platform/math.h"
#include "platform/scene/component.h"
#include "platform/scene/roster.h"

namespace morvane {

class Camera;

/// A box seen all round as opaque, with nothing inside: the core of a building that nobody enters.
struct OccluderBox {
  Vec3 center;
  Vec3 halfSize{0.5f};
  Quat rotation;
};

/// Boxes that hide whatever stands wholly behind them, so that it need not be drawn. They are
/// taken to stand still.
class Occluder : public Component {
 public:
  /// Relative to the object, which is not scaled.
  explicit Occluder(std::vector<OccluderBox> boxes) : boxes_(std::move(boxes)) {}

  /// In the world, as of when the component started.
  const std::vector<OccluderBox>& WorldBoxes() const { return worldBoxes_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<OccluderBox> boxes_;
  std::vector<OccluderBox> worldBoxes_;
};

/// A coarse picture, from one camera, of how far away the occluders are: each cell holds a depth
/// beyond which all of the cell is hidden. Every step errs towards drawing, so what shows is never
/// left out; it only fails to leave out some of what is hidden.
class OcclusionMap {
 public:
  /// Hides nothing.
  OcclusionMap() = default;
  /// An orthographic camera is given one that hides nothing.
  OcclusionMap(const Camera& camera, Roster<Occluder>& occluders);

  /// Whether all of the box lies behind occluders.
  bool Hides(const Bounds& bounds) const;

 private:
  /// A plane in view space, given as 1 / depth along the ray through each point of the map.
  struct DepthPlane {
    float perColumn = 0;
    float perRow = 0;
    float atOrigin = 0;
  };

  /// Cells by column (x) and row (y), from first to last.
  struct CellRange {
    Size2 first;
    Size2 last;

    bool IsEmpty() const { return first.x > last.x || first.y > last.y; }
  };

  void Draw(const OccluderBox& box);
  void Fill(const std::vector<Vec2>& outline, std::span<const DepthPlane> fronts);
  Vec3 ToView(Vec3 point) const;
  /// Where a point in view space, in front of the camera, falls on the map.
  Vec2 ToMap(Vec3 viewPoint) const;
  DepthPlane DepthPlaneOf(Vec3 normal, float offset) const;
  /// Those that a rectangle of the map touches.
  CellRange CellsUnder(Vec2 low, Vec2 high) const;

  int columns_ = 0;
  int rows_ = 0;
  /// By row, then column; kInfinity where nothing occludes.
  std::vector<float> depths_;
  Mat4 worldToView_{1};
  Vec3 eye_;
  /// The tangents of half the view's angle across and up.
  Vec2 spread_{1};
  float nearClip_ = 0;
};

}  // namespace morvane
