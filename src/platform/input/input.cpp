/*
 * Gathers what the player did and makes it one frame's input. BeginFrame polls the window, swaps
 * the queue into events_ and passes each event to Note, which updates the held keys, the mouse
 * look and the keyboard flag. Whatever is pushed after the swap waits for the next frame.
 */
#include "platform/input/input.h"

#include <utility>

#include "platform/input/window_events.h"

namespace morvane {

void Input::SetPointerCaptured(bool isCaptured) {
  if (std::exchange(isPointerCaptured_, isCaptured) == isCaptured) return;
  if (hasWindow_) CaptureWindowPointer(isCaptured);
}

void Input::SetTyping(bool isTyping) {
  if (hasWindow_) SetWindowTextInput(isTyping);
}

void Input::BeginFrame() {
  if (hasWindow_) PollWindowEvents(*this);
  events_ = std::exchange(queued_, {});
  mouseLook_ = {};
  for (const InputEvent& event : events_) Note(event);
}

void Input::Note(const InputEvent& event) {
  if (const auto* key = std::get_if<KeyEvent>(&event)) {
    held_[static_cast<int>(key->key)] = key->isDown;
    usesKeyboard_ |= key->isDown;
  } else if (const auto* finger = std::get_if<FingerEvent>(&event)) {
    if (finger->phase != FingerEvent::Phase::Down) return;
    usesKeyboard_ = finger->finger == FingerEvent::kMouse;
  } else if (const auto* look = std::get_if<MouseLookEvent>(&event)) {
    // Several motions in one frame add up, and motion noted after the capture has ended is
    // dropped.
    if (isPointerCaptured_) mouseLook_ += look->motion * Vec2(1, -1);
  } else if (std::holds_alternative<InterruptEvent>(event)) {
    held_.reset();
  }
}

}  // namespace morvane
