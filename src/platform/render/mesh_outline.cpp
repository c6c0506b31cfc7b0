/*
 * Appends the same two materials to every renderer it finds when enabled, and on disabling removes
 * them by pointer, wherever they then stand in the lists.
 */
#include "platform/render/mesh_outline.h"

#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"

namespace morvane {

void MeshOutline::OnEnable() {
  mask_->depthTest = DepthTest::Always;
  fill_->depthTest = mode;
  fill_->outlineColor = color;
  fill_->outlineWidth = width;
  for (MeshRenderer* renderer : Owner().AllInChildren<MeshRenderer>(Inactive::Include)) {
    renderer->materials.insert(renderer->materials.end(), {mask_, fill_});
    outlined_.emplace_back(renderer);
  }
}

void MeshOutline::OnDisable() {
  // Emptying the list lets the next OnEnable start afresh. Handles that no longer lead to a
  // renderer are skipped.
  for (const Handle<MeshRenderer> renderer : std::exchange(outlined_, {})) {
    if (!renderer) continue;
    std::erase(renderer->materials, mask_);
    std::erase(renderer->materials, fill_);
  }
}

}  // namespace morvane
