/*
 * Adds the finger's push to the held keys and works out the sum afresh at each call of Value().
 * Touches only change push_, which Reset() clears, and the knob eases towards the same value after
 * each frame.
 */
#include "platform/kits/touch/joystick.h"

#include "platform/input/input.h"
#include "platform/scene/clock.h"
#include "platform/ui/ui_rect.h"

namespace morvane {
namespace {

/// A resting thumb is never quite in the middle.
constexpr float kDeadZone = 0.12f;

Vec2 KeyDirection() {
  const auto held = [](Key letter, Key arrow) {
    return Input::Get().IsHeld(letter) || Input::Get().IsHeld(arrow) ? 1.0f : 0.0f;
  };
  return {held(Key::D, Key::Right) - held(Key::A, Key::Left),
          held(Key::W, Key::Up) - held(Key::S, Key::Down)};
}

}  // namespace

Joystick::Joystick() {
  keys = {Key::W, Key::A, Key::S, Key::D, Key::Up, Key::Left, Key::Down, Key::Right};
  takesHeldKeys = true;
}

Vec2 Joystick::Value() const {
  if (!IsHeld() || !IsUsable()) return {};
  Vec2 value = push_ + KeyDirection();
  // Dropped before the length is taken, so that a sideways push does not weaken y.
  if (axes == Axes::Vertical) value.x = 0;
  const float length = glm::length(value);
  // W and D together are 1.41 long and become (0.71, 0.71); a push of 0.5 stays 0.5.
  return length < kDeadZone ? Vec2() : value / std::max(length, 1.0f);
}

void Joystick::Reset() {
  followsFinger_ = false;
  push_ = {};
}

void Joystick::OnTouchBegin(const Touch& touch) {
  followsFinger_ = true;
  OnTouchMove(touch);
}

void Joystick::OnTouchMove(const Touch& touch) {
  // Not capped here: 90 units out with a travel of 60 gives 1.5.
  if (followsFinger_) push_ = (touch.position - Owner().Get<UiRect>().LocalBox().Center()) / travel;
}

void Joystick::OnAfterFrame() {
  constexpr float kKnobRate = 30;
  if (!knob) return;
  Vec2& offset = knob->flourish.offset;
  offset = glm::mix(offset, Value() * travel, EaseShare(kKnobRate, Clock::Get().RealDelta()));
}

}  // namespace morvane
