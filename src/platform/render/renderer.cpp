/*
 * Copies a shared material before handing it out for changes, and keeps the stage's list of
 * renderers in step with enabling and disabling.
 */
#include "platform/render/renderer.h"

#include "platform/render/graphics.h"

namespace morvane {

Material& Renderer::OwnMaterial(int index) {
  MaterialPtr& material = materials.at(index);
  if (material.use_count() > 1) material = MakeMaterial(*material);
  return *material;
}

void Renderer::OnEnable() {
  Graphics::Get().stage.renderers.Add(*this);
}

void Renderer::OnDisable() {
  Graphics::Get().stage.renderers.Remove(*this);
}

}  // namespace morvane
