#pragma once

#include <vector>

#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace morvane {

class DrawQueue;

/// Something that cameras see while it runs, if its object's layer is in their mask.
class Renderer : public Component {
 public:
  /// One for each part of the mesh, in order. Glow and outline passes may follow them.
  std::vector<MaterialPtr> materials;

  /// The material at `index`, first replaced by a copy if anything else shares it.
  Material& OwnMaterial(int index = 0);

  virtual Bounds WorldBounds() const = 0;
  /// Called for each camera that has the bounds in view.
  virtual void Submit(DrawQueue& queue) = 0;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace morvane
