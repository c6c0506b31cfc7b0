#pragma once

#include <bitset>
#include <string>
#include <variant>
#include <vector>

#include "platform/input/key.h"
#include "platform/math.h"
#include "platform/scene/service.h"

namespace morvane {

/// A finger, or the mouse as one. Positions are pixels from the screen's top left corner.
struct FingerEvent {
  enum class Phase { Down, Move, Up };
  static constexpr long kMouse = -1;

  Phase phase = Phase::Down;
  long finger = 0;
  Vec2 position;
};

struct KeyEvent {
  Key key = Key::A;
  bool isDown = true;
  /// Sent again because the key is held.
  bool isRepeat = false;
};

/// Typed characters, in UTF-8.
struct TextEvent {
  std::string text;
};

struct WheelEvent {
  Vec2 position;
  /// Positive away from the player.
  float notches = 0;
};

/// Motion of the captured mouse, in pixels, +y down.
struct MouseLookEvent {
  Vec2 motion;
};

/// What is held will not report its release, because the window has lost the focus.
struct InterruptEvent {};

using InputEvent =
    std::variant<FingerEvent, KeyEvent, TextEvent, WheelEvent, MouseLookEvent, InterruptEvent>;

/// The queue of what the player does, filled by the window or by a script. The game's rules do not
/// read it: they listen to the on-screen controls, which the UI drives from here.
class Input : public Service<Input> {
 public:
  /// Without a window only pushed events arrive.
  explicit Input(bool hasWindow) : hasWindow_(hasWindow) {}

  /// The event takes effect in the next frame.
  void Push(InputEvent event) { queued_.push_back(std::move(event)); }

  /// This frame's events, in order.
  const std::vector<InputEvent>& Events() const { return events_; }
  bool IsHeld(Key key) const { return held_[static_cast<int>(key)]; }
  /// How far the captured mouse moved in this frame, in pixels, +y up.
  Vec2 MouseLook() const { return mouseLook_; }
  /// False from a touch of the screen until the next key or click.
  bool UsesKeyboard() const { return usesKeyboard_; }

  /// A captured pointer is hidden and turns the view.
  bool IsPointerCaptured() const { return isPointerCaptured_; }
  void SetPointerCaptured(bool isCaptured);
  /// Brings up the system's text input, such as an on-screen keyboard.
  void SetTyping(bool isTyping);

  /// The engine's side: makes the queued events this frame's.
  void BeginFrame();

 private:
  void Note(const InputEvent& event);

  bool hasWindow_;
  std::vector<InputEvent> queued_;
  std::vector<InputEvent> events_;
  std::bitset<kKeyCount> held_;
  Vec2 mouseLook_;
  bool usesKeyboard_ = true;
  bool isPointerCaptured_ = false;
};

}  // namespace morvane
