#pragma once

#include <span>
#include <vector>

#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

namespace morvane {

/// A level of detail, shown while the camera is within `until` metres of the nearest bounds.
struct MeshLevel {
  MeshPtr mesh;
  float until = kInfinity;
};

/// Draws a mesh at its object's pose. Given several levels of detail it dissolves from one into
/// the next, and into nothing beyond the last.
class MeshRenderer : public Renderer {
 public:
  MeshRenderer() = default;
  explicit MeshRenderer(MeshPtr mesh, float visibleUntil = kInfinity);
  explicit MeshRenderer(std::vector<MeshLevel> levels);

  /// Both reset `materials` to those of the finest mesh. A material put in their place also
  /// stands in for the like one in the coarser levels.
  void SetMesh(MeshPtr mesh, float visibleUntil = kInfinity);
  void SetLevels(std::vector<MeshLevel> levels);
  const std::vector<MeshLevel>& Levels() const { return levels_; }
  /// The finest level, or null.
  MeshPtr GetMesh() const { return levels_.empty() ? nullptr : levels_.front().mesh; }

  /// Whether the parts whose Shading stays put go into the cached shadow map. Switch it off for
  /// flat ground, which only costs time there, and for anything that keeps moving.
  bool castsShadow = true;

  Bounds WorldBounds() const override;
  void Submit(DrawQueue& queue) override;

  /// Adds the parts that cast shadows.
  void SubmitShadow(DrawQueue& queue) const;
  /// Tells the shadow map where this renderer's shadow has changed since the last call.
  void ReportShadowChange();
  /// Empty when it casts no shadow.
  const Bounds& ShadowBounds() const { return shadowBounds_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;

 protected:
  /// The matrices that move a skinned mesh's vertices within its object.
  virtual std::span<const Mat4> PoseBones() { return {}; }

 private:
  int LevelAt(float distance, int current) const;
  void FollowLevel(float distance);
  void SubmitLevel(DrawQueue& queue, int level, float opacity);
  const Material& MaterialOf(int level, int part) const;

  std::vector<MeshLevel> levels_;

  mutable Bounds worldBounds_;
  /// The revision of the mesh that `worldBounds_` was measured from, or -1 when it is stale.
  mutable int boundsRevision_ = -1;
  Bounds shadowBounds_;
  bool shadowIsStale_ = true;

  int level_ = 0;
  int previousLevel_ = 0;
  double levelChangeTime_ = 0;
  int64_t lastSeenFrame_ = -2;
};

}  // namespace morvane
