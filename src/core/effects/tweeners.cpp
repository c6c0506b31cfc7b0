/*
 * Moves, turns and scales objects for show, mostly by handing a looping tween to the tween
 * library. Components that can be enabled again save the resting pose before the tween starts, and
 * on disabling stop the tween first and then restore the pose. ScaleEffect and Rotation do without
 * tweens and step the transform themselves.
 */
#include "core/effects/tweeners.h"

#include "core/effects/seesaw.h"
#include "platform/animation/tween.h"
#include "platform/scene/clock.h"
#include "platform/scene/object.h"

namespace morvane {

void PlayButtonTween::OnStart() {
  ScaleTo(Owner(),
          {.x = 1.06f, .y = 1.06f, .time = 0.5f, .ease = Ease::Linear, .loop = Loop::PingPong});
}

void rotate_wheel::OnStart() {
  constexpr float kSpinSeconds = 5;
  RotateTo(Owner(), {.z = -1500, .speed = 150, .ease = Ease::Linear, .loop = Loop::Restart});
  // The tween restarts for ever, so this call is what ends it.
  CallLater("stop", kSpinSeconds, [this] { stop(); });
}

void rotate_wheel::stop() {
  StopTweens(Owner());
}

void elfEffect::OnStart() {
  MoveTo(Owner(),
         {.x = 300, .time = 2.5f, .ease = Ease::Linear, .loop = Loop::Restart, .isLocal = true});
}

void ItweenScaleObj::OnEnable() {
  restScale_ = Owner().LocalScale();
  ScaleTo(
      Owner(),
      {.to = Vec3(1.2f), .time = 1, .delay = 0.1f, .ease = Ease::Linear, .loop = Loop::PingPong});
}

void ItweenScaleObj::OnDisable() {
  StopTweens(Owner());
  // Without this, the next OnEnable would take a scale caught in mid-swing for the resting one.
  Owner().SetLocalScale(restScale_);
}

void ScaleBtnEffect::OnEnable() {
  constexpr Vec3 kSwell{0.1f, 0.1f, 0};
  restScale_ = Owner().LocalScale();
  // Swells relative to the resting scale and leaves z alone, where ItweenScaleObj goes to 1.2
  // whatever its object's scale.
  ScaleTo(
      Owner(),
      {.to = restScale_ + kSwell, .time = time, .ease = Ease::OutElastic, .loop = Loop::PingPong});
}

void ScaleBtnEffect::OnDisable() {
  StopTweens(Owner());
  Owner().SetLocalScale(restScale_);
}

void RewardChesteffect::OnEnable() {
  constexpr float kTilt = 5;
  constexpr float kSwell = 0.1f;
  Object& chest = Owner();
  currectScale = chest.LocalScale();
  currentRotation = chest.LocalRotation();
  // The resting rotation must be saved before this tilt. Starting from one side lets the ping-pong
  // rock a chest that rests upright between 5 and -5 degrees, not just from the middle to one
  // side.
  chest.SetLocalRotation(currentRotation * AngleAxis(kTilt, kForward));
  RotateTo(chest, {.z = -kTilt, .speed = 45, .ease = Ease::Linear, .loop = Loop::PingPong});
  ScaleTo(chest, {.x = currectScale.x + kSwell,
                  .y = currectScale.y + kSwell,
                  .time = 0.7f,
                  .ease = Ease::OutElastic,
                  .loop = Loop::PingPong});
}

void RewardChesteffect::OnDisable() {
  StopTweens(Owner());
  Owner().SetLocalScale(currectScale);
  Owner().SetLocalRotation(currentRotation);
}

void moveTween::OnCreate() {
  // With another permissionType nothing moves until moveObject is called.
  if (permissionType == permission::withOut) moveObject();
}

void moveTween::moveObject() {
  // Indexed by direction, so this order must match the enum's.
  constexpr std::string_view kAxes[] = {"x", "y", "z", "xy", "xz", "yz", "xyz"};
  // Gives the target for an axis that the direction names, and none for the others. For "xz", x
  // takes pos[0], y gets no value and z takes pos[2], as 'z' - 'x' is 2.
  const auto along = [&](char axis) -> std::optional<float> {
    if (kAxes[static_cast<int>(direction)].find(axis) == std::string_view::npos)
      return std::nullopt;
    return pos[axis - 'x'];
  };
  MoveTo(Owner(), {.x = along('x'),
                   .y = along('y'),
                   .z = along('z'),
                   .time = timeTaken,
                   .delay = delay,
                   .ease = Ease::Linear,
                   .loop = movement == movementType::pinpong ? Loop::PingPong : Loop::Once,
                   .isLocal = true,
                   .onComplete = [self = Handle(this)] {
                     // The handle is tested because the component may be gone by the time the
                     // tween completes.
                     if (self) self->manageTween();
                   }});
}

void moveTween::manageTween() {
  // With assignTag set, the object needs at least one child.
  if (assignTag) Owner().Child(0).SetTag(kUntagged);
}

Routine ScaleEffect::Breathe() {
  Seesaw<float> seesaw;
  for (float value = scaleMinValue;;) {
    // Can pass a bound by less than one interval: from 1 to 1.1 by 0.03 it runs 1.03, 1.06, 1.09,
    // 1.12 and then turns back.
    value = seesaw.Next(value, scaleMinValue, scaleMaxValue, interval);
    Owner().SetLocalScale(Vec3(value));
    // speed is the wait between steps in seconds, so a larger value breathes more slowly.
    co_await Seconds(speed);
  }
}

void Rotation::OnFrame() {
  const Quat turn = AngleAxis(speed * Clock::Get().RealDelta(), diraction);
  // Multiplying on the right turns the object about its own axis as it now stands, not its
  // parent's. Real time keeps it turning while the game's clock is stopped.
  Owner().SetLocalRotation(Owner().LocalRotation() * turn);
}

}  // namespace morvane
