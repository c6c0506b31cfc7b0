/*
 * Records how each bone stood relative to the mesh, then turns the bones' later movement into one
 * matrix each, in the mesh's own space.
 */
#include "platform/render/skinned_mesh_renderer.h"

#include <glm/gtc/matrix_inverse.hpp>

#include "platform/render/graphics.h"
#include "platform/scene/object.h"

namespace morvane {

void SkinnedMeshRenderer::BindBones(const std::vector<Object*>& bones) {
  if (bones.size() > kMaxBones) throw std::invalid_argument("a skinned mesh has too many bones");
  bones_.clear();
  for (Object* bone : bones) {
    // Undoes the bone's place at binding, so a bone that has not moved since gives the identity in
    // PoseBones.
    bones_.push_back({bone, glm::affineInverse(bone->WorldMatrix()) * Owner().WorldMatrix()});
  }
  pose_.assign(bones.size(), Mat4(1));
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
  const Bounds atRest = MeshRenderer::WorldBounds();
  if (atRest.IsEmpty()) return atRest;
  // Uses the whole diagonal as half size: a box of 3 by 4 by 0 reaches 5 each way.
  const Vec3 reach(glm::length(atRest.Size()));
  return {atRest.Center() - reach, atRest.Center() + reach};
}

void SkinnedMeshRenderer::OnEnable() {
  MeshRenderer::OnEnable();
  Graphics::Get().stage.skinnedRenderers.Add(*this);
}

void SkinnedMeshRenderer::OnDisable() {
  MeshRenderer::OnDisable();
  Graphics::Get().stage.skinnedRenderers.Remove(*this);
}

std::span<const Mat4> SkinnedMeshRenderer::PoseBones() {
  const Mat4 worldToMesh = glm::affineInverse(Owner().WorldMatrix());
  for (size_t index = 0; index < bones_.size(); ++index) {
    const Bone& bone = bones_[index];
    // A bone whose object is gone keeps its last matrix.
    if (bone.object) pose_[index] = worldToMesh * bone.object->WorldMatrix() * bone.meshToBone;
  }
  return pose_;
}

}  // namespace morvane
