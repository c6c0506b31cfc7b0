/*
 * Each component starts one endless ping-pong tween on its own object in OnStart, and needs no
 * frame code after that.
 */
#include "story/tutorials/tutorial_effects.h"

#include "platform/animation/tween.h"
#include "platform/scene/object.h"

namespace morvane {
namespace {

// Relative to the parent, since some arrows ride on the car.
void SlideToAndFro(Object& object, Vec3 way, float seconds) {
  // The target is reckoned from where the object stands at the call, so that place is one end of
  // the slide, not its middle.
  MoveTo(object, {.to = object.LocalPosition() + way,
                  .time = seconds,
                  .ease = Ease::OutSine,
                  .loop = Loop::PingPong,
                  .isLocal = true});
}

}  // namespace

void ArrowEffect::OnStart() {
  ScaleTo(Owner(), {.x = 0.98f, .speed = 0.1f, .ease = Ease::Linear, .loop = Loop::PingPong});
}

void ButtonEffect::OnStart() {
  // The tween swings between its start and its target, so an upright object is first tilted by 5
  // degrees to rock evenly from 5 to -5.
  constexpr float kTilt = 5;
  Owner().SetLocalRotation(Owner().LocalRotation() * AngleAxis(kTilt, kForward));
  RotateTo(Owner(), {.z = -kTilt, .speed = 45, .ease = Ease::Linear, .loop = Loop::PingPong});
}

void DownArrowEffect::OnStart() {
  constexpr float kDrop = 0.2f;
  constexpr float kSeconds = 0.5f;
  SlideToAndFro(Owner(), -kUp * kDrop, kSeconds);
}

void LeftArrowEffect::OnStart() {
  SlideToAndFro(Owner(), (isUpDown ? kUp : kRight) * distance, speedIntime);
}

}  // namespace morvane
