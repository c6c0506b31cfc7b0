#pragma once

// The screens' small movements. They run on real time and change only how a rectangle is drawn, so
// they get in the way of neither touches nor tweens.

#include "platform/scene/component.h"

namespace morvane {

/// Swells a little, again and again, to draw the eye.
class Pulse : public Component {
 public:
  explicit Pulse(float swell = 0.04f, float period = 1.5f) : swell_(swell), period_(period) {}

  void OnAfterFrame() override;
  void OnDisable() override;

 private:
  float swell_;
  float period_;
};

/// Springs to its size whenever it is shown.
class PopIn : public Component {
 public:
  void OnEnable() override { elapsed_ = 0; }
  void OnAfterFrame() override;

 private:
  float elapsed_ = 0;
};

/// Shows its rectangle only while the player uses the keyboard.
class ShownWithKeyboard : public Component {
 public:
  void OnAfterFrame() override;
};

}  // namespace morvane
