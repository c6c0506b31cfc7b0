#pragma once

#include "platform/ui/control.h"

namespace morvane {

class UiImage;
class UiRect;

/// Picks a number by a touch along the width of its rectangle.
class Slider : public Control {
 public:
  float Value() const { return value_; }
  /// Keeps it in range, and raises `changed` if it differs.
  void SetValue(float value);

  void OnTouchBegin(const Touch& touch) override { OnTouchMove(touch); }
  void OnTouchMove(const Touch& touch) override;
  void OnAfterFrame() override;

  float min = 0;
  float max = 1;
  Handle<UiImage> fill;
  /// A child, whose anchor follows the value.
  Handle<UiRect> knob;
  Event<float> changed;

 private:
  float value_ = 0;
};

}  // namespace morvane
