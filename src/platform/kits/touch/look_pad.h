#pragma once

#include "platform/ui/control.h"

namespace morvane {

/// Turns the view, by swipes on its rectangle and by the mouse, which it captures for as long as it
/// is neither hidden nor covered. It belongs beneath the other controls.
class LookPad : public Control {
 public:
  static constexpr float kSwipeDegreesPerUnit = 0.2f;
  static constexpr float kMouseDegreesPerPixel = 0.11f;

  void OnTouchMove(const Touch& touch) override;
  void OnFrame() override;

  /// Degrees to the right and up.
  Event<Vec2> turned;
};

}  // namespace morvane
