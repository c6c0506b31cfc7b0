/*
 * Empties SDL's event queue and turns what it knows into events for Input, or into calls on Engine
 * for focus, pause and quit. Input::BeginFrame starts the polling before it swaps its queue, so
 * these events belong to the frame that is beginning. Whether the pointer is captured decides how
 * the mouse reports: as a finger with a position, or as the Click key and relative motion.
 */
#include "platform/input/window_events.h"

#include <SDL.h>

#include <optional>

#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/render/window.h"

namespace morvane {
namespace {

using Phase = FingerEvent::Phase;

std::optional<Key> KeyAt(SDL_Scancode code) {
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
    return KeyAfter(Key::A, code - SDL_SCANCODE_A);
  }
  // SDL puts 0 after 9 but Key puts Digit0 before Digit1, so 0 does not fit this run and stands in
  // the table below.
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) {
    return KeyAfter(Key::Digit1, code - SDL_SCANCODE_1);
  }
  // Left and right Shift share one Key, as do the two Controls and the two Enters, so the game
  // cannot tell them apart.
  constexpr std::pair<SDL_Scancode, Key> kOthers[] = {
      {SDL_SCANCODE_0, Key::Digit0},           {SDL_SCANCODE_UP, Key::Up},
      {SDL_SCANCODE_DOWN, Key::Down},          {SDL_SCANCODE_LEFT, Key::Left},
      {SDL_SCANCODE_RIGHT, Key::Right},        {SDL_SCANCODE_LSHIFT, Key::Shift},
      {SDL_SCANCODE_RSHIFT, Key::Shift},       {SDL_SCANCODE_LCTRL, Key::Control},
      {SDL_SCANCODE_RCTRL, Key::Control},      {SDL_SCANCODE_TAB, Key::Tab},
      {SDL_SCANCODE_ESCAPE, Key::Escape},      {SDL_SCANCODE_RETURN, Key::Enter},
      {SDL_SCANCODE_KP_ENTER, Key::Enter},     {SDL_SCANCODE_SPACE, Key::Space},
      {SDL_SCANCODE_BACKSPACE, Key::Backspace}};
  for (const auto& [other, key] : kOthers) {
    if (other == code) return key;
  }
  return std::nullopt;
}

Vec2 PixelSize() {
  return Window::Get().Size();
}

// On a dense display the window's points are larger than its pixels.
Vec2 ToPixels(int x, int y) {
  Size2 points;
  SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &points.x, &points.y);
  // In a window 800 points and 1600 pixels wide, x = 100 becomes 200. The lower limit of 1 avoids
  // dividing by zero when the window has no size.
  return Vec2(x, y) * PixelSize() / Vec2(glm::max(points, 1));
}

void OnWindow(const SDL_WindowEvent& event, Input& input) {
  Engine& engine = Engine::Get();
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return engine.SetFocus(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // The interrupt takes its place in the queue, so it clears the keys pressed before it and
      // not those after; the engine hears of the lost focus at once.
      input.Push(InterruptEvent{});
      return engine.SetFocus(false);
    case SDL_WINDOWEVENT_MINIMIZED:
      return engine.SetPaused(true);
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
      return engine.SetPaused(false);
  }
}

void OnKey(const SDL_KeyboardEvent& event, Input& input) {
  if (const auto key = KeyAt(event.keysym.scancode)) {
    input.Push(KeyEvent{*key, event.state == SDL_PRESSED, event.repeat != 0});
  }
}

void OnMouseButton(const SDL_MouseButtonEvent& event, Input& input) {
  // SDL also makes mouse events out of touches. OnFinger reports those already, so taking them
  // here would count a touch twice.
  if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return;
  const Vec2 position = ToPixels(event.x, event.y);
  if (event.state == SDL_RELEASED) {
    // The pointer may have been captured or freed since the press, so release both.
    input.Push(KeyEvent{.key = Key::Click, .isDown = false});
    // One of these two releases may have had no press, which whoever reads the events has to allow
    // for.
    input.Push(FingerEvent{Phase::Up, FingerEvent::kMouse, position});
  } else if (input.IsPointerCaptured()) {
    input.Push(KeyEvent{.key = Key::Click});
  } else {
    input.Push(FingerEvent{Phase::Down, FingerEvent::kMouse, position});
  }
}

void OnMouseMotion(const SDL_MouseMotionEvent& event, Input& input) {
  if (event.which == SDL_TOUCH_MOUSEID) return;
  if (input.IsPointerCaptured()) {
    input.Push(MouseLookEvent{Vec2(event.xrel, event.yrel)});
  } else {
    input.Push(FingerEvent{Phase::Move, FingerEvent::kMouse, ToPixels(event.x, event.y)});
  }
}

void OnWheel(const SDL_MouseWheelEvent& event, Input& input) {
  // preciseY keeps the fractions of a notch that smooth wheels report.
  input.Push(WheelEvent{ToPixels(event.mouseX, event.mouseY), event.preciseY});
}

void OnFinger(const SDL_TouchFingerEvent& event, Phase phase, Input& input) {
  // A laptop's touchpad reports fingers too, but it is the mouse.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  // SDL gives a finger's place as a share of the window, not in points, so ToPixels does not
  // apply: 0.25 across 1600 pixels is 400.
  input.Push(FingerEvent{phase, event.fingerId, Vec2(event.x, event.y) * PixelSize()});
}

void Translate(const SDL_Event& event, Input& input) {
  switch (event.type) {
    case SDL_QUIT:
      return Engine::Get().RequestQuit();
    case SDL_WINDOWEVENT:
      return OnWindow(event.window, input);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return OnKey(event.key, input);
    case SDL_TEXTINPUT:
      // The characters lie inside SDL's event, which the next poll overwrites, so TextEvent takes
      // a copy.
      return input.Push(TextEvent{event.text.text});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return OnMouseButton(event.button, input);
    case SDL_MOUSEMOTION:
      return OnMouseMotion(event.motion, input);
    case SDL_MOUSEWHEEL:
      return OnWheel(event.wheel, input);
    case SDL_FINGERDOWN:
      return OnFinger(event.tfinger, Phase::Down, input);
    case SDL_FINGERMOTION:
      return OnFinger(event.tfinger, Phase::Move, input);
    case SDL_FINGERUP:
      return OnFinger(event.tfinger, Phase::Up, input);
  }
}

}  // namespace

void PollWindowEvents(Input& input) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) Translate(event, input);
}

void CaptureWindowPointer(bool isCaptured) {
  SDL_SetRelativeMouseMode(isCaptured ? SDL_TRUE : SDL_FALSE);
}

void SetWindowTextInput(bool isOn) {
  // SDL starts with it on, which would let an input method swallow the game's keys.
  if (isOn == (SDL_IsTextInputActive() == SDL_TRUE)) return;
  isOn ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace morvane
