#pragma once

#include "platform/animation/tween.h"
#include "platform/scene/component.h"

namespace morvane {

/// Pops the panel that it sits on in and out, clearing the HUD out of its way.
class CoustomScaleEffect : public Component {
 public:
  Ease easeType = Ease::Linear;
  Vec3 maxScaleUp{1};
  Vec3 minScaleDown{0};
  float upTime = 1.5f;
  float downTime = 0.5f;

  void ScaleUp();
  /// With `uiEffect` the HUD comes back.
  void ScaleDown(bool uiEffect);

  void OnEnable() override;
};

}  // namespace morvane
