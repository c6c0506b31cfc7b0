#pragma once

#include "platform/math.h"
#include "platform/scene/component.h"

namespace morvane {

/// A cone of light along its object's +z that brightens what the main camera sees. It casts no
/// shadows, so it suits a torch held near the eye.
class SpotLight : public Component {
 public:
  Color color{1, 0.95f, 0.8f, 1};
  /// At 1 the middle of the beam is twice as bright as without it.
  float intensity = 0.8f;
  float range = 14;
  /// From edge to edge, in degrees.
  float angle = 46;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace morvane
