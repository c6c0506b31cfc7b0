#pragma once

#include <vector>

#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace morvane {

class MeshRenderer;

/// Outlines its object while it runs, by adding a mask pass and a fill pass to the material list
/// of each mesh renderer on the object and below it.
class MeshOutline : public Component {
 public:
  /// These three are read when it is enabled.
  DepthTest mode = DepthTest::Always;
  Color color = kWhite;
  float width = 5;

  void OnEnable() override;
  void OnDisable() override;

 private:
  MaterialPtr mask_ = MakeMaterial(Shading::OutlineMask);
  MaterialPtr fill_ = MakeMaterial(Shading::OutlineFill);
  std::vector<Handle<MeshRenderer>> outlined_;
};

}  // namespace morvane
