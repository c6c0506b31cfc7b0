/*
 * Swipes and the mouse both end in `turned`, each with its own scale; the mouse counts only while
 * the pad is exposed.
 */
#include "platform/kits/touch/look_pad.h"

#include "platform/ui/ui.h"

namespace morvane {

void LookPad::OnTouchMove(const Touch& touch) {
  turned.Raise(touch.motion * kSwipeDegreesPerUnit);
}

void LookPad::OnFrame() {
  if (!interactable || !Ui::Get().ExposedPoint(*this)) return;
  Ui::Get().RequestPointerCapture();
  if (const Vec2 motion = Input::Get().MouseLook(); motion != Vec2()) {
    turned.Raise(motion * kMouseDegreesPerPixel);
  }
}

}  // namespace morvane
