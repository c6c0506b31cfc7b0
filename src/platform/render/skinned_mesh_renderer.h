#pragma once

#include <vector>

#include "platform/render/mesh_renderer.h"
#include "platform/scene/event.h"

namespace morvane {

inline constexpr int kMaxBones = 20;

/// A mesh that bends with a set of objects, its bones, by the mesh's SkinWeights.
class SkinnedMeshRenderer : public MeshRenderer {
 public:
  using MeshRenderer::MeshRenderer;

  /// The bones must now stand as they do in the mesh.
  void BindBones(const std::vector<Object*>& bones);

  /// Raised before a frame in which this may be seen: the last moment to pose the bones.
  Event<> willDraw;

  /// Roomy enough for any pose.
  Bounds WorldBounds() const override;

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Bone {
    Handle<Object> object;
    Mat4 meshToBone;
  };

  std::span<const Mat4> PoseBones() override;

  std::vector<Bone> bones_;
  std::vector<Mat4> pose_;
};

}  // namespace morvane
