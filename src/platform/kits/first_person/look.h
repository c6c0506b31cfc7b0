#pragma once

#include "platform/math.h"
#include "platform/scene/component.h"

namespace morvane {

/// Aims the player's head, the object that it sits on: up and down it tilts the head, and sideways
/// it turns the head's parent, the body. It keeps no angles of its own, so either may be posed
/// directly.
class Look : public Component {
 public:
  static constexpr float kUsualSensitivity = 2.04f;
  static constexpr float kSteepestTilt = 85;

  float sensitivity = kUsualSensitivity;

  /// The player's input: degrees to the right and up at the usual sensitivity. It is ignored while
  /// this component is not running.
  void Turn(Vec2 degrees);

  /// x is the heading, y the degrees above the horizon.
  Vec2 Angles() const;
  void SetAngles(Vec2 degrees);
};

}  // namespace morvane
