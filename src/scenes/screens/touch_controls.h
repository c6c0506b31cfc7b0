#pragma once

// The controls with which the player walks and drives, as they look on the screen.

#include "platform/kits/touch/joystick.h"
#include "platform/kits/touch/look_pad.h"
#include "scenes/screens/kit.h"

namespace morvane {

/// Covers the parent. Add it first, so that it lies beneath the other controls.
LookPad& AddLookPad(Object& parent);
/// In the bottom left corner.
Joystick& AddJoystick(Object& parent, std::string name);
/// A round button with its centre `offset` from the bottom right corner. Child 0 is the icon.
Button& AddActionButton(Object& parent, std::string name, Vec2 offset, float size, ButtonSpec spec);

struct CarArrows {
  Button& left;
  Button& right;
  Button& brake;
  Button& gas;
};

/// Steering in the bottom left corner, pedals in the bottom right. Poll them with IsHeld.
CarArrows AddCarArrows(Object& parent);

}  // namespace morvane
