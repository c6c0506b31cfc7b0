#pragma once

#include "platform/scene/component.h"

namespace morvane {

/// The sun of a scene, as a switch: while its object is inactive, nothing is lit by the sun and
/// only the light of the sky, the rooms and the bakes is left. A scene without one is sunlit.
class Sunlight : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace morvane
