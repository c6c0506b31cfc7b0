#pragma once

#include "platform/ui/control.h"

namespace morvane {

class UiRect;

/// A stick that a finger pushes from the middle of its rectangle, and so do WASD and the arrows.
class Joystick : public Control {
 public:
  enum class Axes { Both, Vertical };

  Joystick();

  /// x to the right and y ahead, at most 1 long. Zero while it is hidden or covered.
  Vec2 Value() const;
  /// Back to rest: a finger that is on it now no longer counts.
  void Reset();

  void OnTouchBegin(const Touch& touch) override;
  void OnTouchMove(const Touch& touch) override;
  void OnTouchEnd(bool /*isTap*/) override { Reset(); }
  void OnAfterFrame() override;
  void OnDisable() override { Reset(); }

  Axes axes = Axes::Both;
  /// How far from the middle a finger pushes it fully.
  float travel = 60;
  /// Optional: a child that shows the value.
  Handle<UiRect> knob;

 private:
  bool followsFinger_ = false;
  Vec2 push_;
};

}  // namespace morvane
