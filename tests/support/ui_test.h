#pragma once

#include "platform/input/input.h"
#include "platform/ui/control.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_rect.h"
#include "support/engine_test.h"

namespace morvane {

/// An empty canvas, and the player's fingers and keys. Points are in the UI's units, and every
/// action takes one frame.
class UiTest : public EngineTest {
 protected:
  using Phase = FingerEvent::Phase;

  void Finger(Phase phase, Vec2 point, long finger = 0) {
    Send(FingerEvent{phase, finger, Ui::Get().ToPixels(point)});
  }
  void Tap(Vec2 point) {
    Finger(Phase::Down, point);
    Finger(Phase::Up, point);
  }
  void KeyDown(Key key) { Send(KeyEvent{.key = key}); }
  void KeyUp(Key key) { Send(KeyEvent{.key = key, .isDown = false}); }
  void Press(Key key) {
    KeyDown(key);
    KeyUp(key);
  }
  void Send(InputEvent event) {
    Input::Get().Push(std::move(event));
    RunFrames();
  }

  static Vec2 MiddleOf(const Object& object) { return object.Get<UiRect>().BoxOnScreen().Center(); }
  static Vec2 MiddleOf(const Component& component) { return MiddleOf(component.Owner()); }

  /// Covers the whole screen.
  Object& AddCover() {
    Object& cover = AddRect(canvas, "cover");
    cover.Get<UiRect>().blocksTouches = true;
    return cover;
  }

  Object& canvas = CreateCanvas("canvas");
};

}  // namespace morvane
