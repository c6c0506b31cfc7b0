/*
 * Animates an object's position, rotation or scale by blending between a start and an end value.
 * Start only queues a tween; Advance steps those whose object is active, and Step calls Begin once
 * the delay has passed, to fix both ends and replace a rival. An emptied object handle marks an
 * entry as over, so nothing is erased from running_ while it is being walked. Advance sweeps such
 * entries out afterwards and then runs the completions.
 */
#include "platform/animation/tween.h"

#include <cmath>

#include "platform/scene/object.h"

namespace morvane {
namespace {

using Kind = Tweens::Kind;

Vec3 Read(const Object& object, Kind kind, bool isLocal) {
  if (kind == Kind::Move) return isLocal ? object.LocalPosition() : object.Position();
  if (kind == Kind::Rotate) return isLocal ? object.LocalEuler() : object.Euler();
  return object.LocalScale();
}

void Write(Object& object, Kind kind, bool isLocal, Vec3 value) {
  if (kind == Kind::Move) {
    isLocal ? object.SetLocalPosition(value) : object.SetPosition(value);
  } else if (kind == Kind::Rotate) {
    isLocal ? object.SetLocalEuler(value) : object.SetEuler(value);
  } else {
    object.SetLocalScale(value);
  }
}

// An axis given by itself beats `to`, which beats the start: from (1, 2, 3), x = 5 alone gives (5,
// 2, 3).
Vec3 TargetOf(const Tween& tween, Vec3 from) {
  const Vec3 whole = tween.to.value_or(from);
  return {tween.x.value_or(whole.x), tween.y.value_or(whole.y), tween.z.value_or(whole.z)};
}

Vec3 ShortWayRound(Vec3 from, Vec3 to) {
  for (int axis = 0; axis < 3; ++axis) {
    // From 350 to 10 the target becomes 370, a turn of 20 degrees rather than 340 back. A target
    // of 360 or more is kept, so 0 to 720 spins twice.
    if (std::abs(to[axis]) < 360) to[axis] = from[axis] + DeltaAngle(from[axis], to[axis]);
  }
  return to;
}

float ProgressAfter(float laps, Loop loop) {
  if (loop == Loop::Once) return std::min(laps, 1.0f);
  if (loop == Loop::Restart) return std::fmod(laps, 1.0f);
  // Rises over one lap and falls over the next: 0.25 laps give 0.25, and 1.25 laps give 0.75.
  return 1 - std::abs(1 - std::fmod(laps, 2.0f));
}

}  // namespace

float Eased(Ease ease, float progress) {
  constexpr float kOvershoot = 1.70158f;  // Swings 10 % beyond the target.
  constexpr float kElasticPeriod = 0.3f;
  // The ends are exact whatever the curve. OutExpo's formula alone would stop at 1 - 1/1024, just
  // short of the target.
  if (progress <= 0 || progress >= 1) return glm::clamp(progress, 0.0f, 1.0f);

  const float left = 1 - progress;
  const float decay = std::exp2(-10 * progress);
  switch (ease) {
    case Ease::Linear:
      return progress;
    case Ease::InOutSine:
      return (1 - std::cos(progress * kPi)) / 2;
    case Ease::OutSine:
      return std::sin(progress * kPi / 2);
    case Ease::OutExpo:
      return 1 - decay;
    case Ease::OutBack:
      // The bracket turns negative once `left` is below about 0.63, which carries the share past
      // 1: halfway it is about 1.088.
      return 1 - left * left * ((kOvershoot + 1) * left - kOvershoot);
    case Ease::OutElastic:
      // The cosine swings about the target once every 0.3 of progress while decay shrinks the
      // swing: at 0.15 the share is about 1.35.
      return 1 - decay * std::cos(progress * 2 * kPi / kElasticPeriod);
  }
  return progress;
}

void MoveTo(Object& object, Tween tween) {
  Tweens::Get().Start(object, Kind::Move, std::move(tween));
}

void RotateTo(Object& object, Tween tween) {
  Tweens::Get().Start(object, Kind::Rotate, std::move(tween));
}

void ScaleTo(Object& object, Tween tween) {
  Tweens::Get().Start(object, Kind::Scale, std::move(tween));
}

void StopTweens(const Object& object) {
  Tweens::Get().Stop(object);
}

void Tweens::Start(Object& object, Kind kind, Tween tween) {
  running_.push_back({.object = object, .kind = kind, .tween = std::move(tween)});
}

void Tweens::Stop(const Object& object) {
  for (Running& running : running_) {
    // This also catches tweens still waiting out their delay. Their onComplete does not run.
    if (running.object.OrNull() == &object) running.object = nullptr;
  }
}

void Tweens::Advance(float seconds) {
  std::vector<std::function<void()>> completions;
  for (Running& running : running_) {
    // The order matters: the handle is tested before it is used, and an inactive object skips
    // Step, so its delay stands still too.
    if (!running.object || !running.object->IsActiveInWorld() || !Step(running, seconds)) continue;
    running.object = nullptr;
    if (running.tween.onComplete) completions.push_back(std::move(running.tween.onComplete));
  }
  std::erase_if(running_, [](const Running& running) { return !running.object; });
  // Last, because these may start and stop tweens.
  for (const auto& completion : completions) Guarded(nullptr, completion);
}

void Tweens::Begin(Running& running) {
  for (Running& other : running_) {
    // The new tween's own hasBegun is still false here, which keeps it from ending itself. Those
    // still in their delay are spared as well.
    if (other.hasBegun && other.kind == running.kind && other.object == running.object) {
      other.object = nullptr;
    }
  }
  Tween& tween = running.tween;
  running.hasBegun = true;
  running.from = Read(*running.object, running.kind, tween.isLocal);
  running.to = TargetOf(tween, running.from);
  if (running.kind == Kind::Rotate) running.to = ShortWayRound(running.from, running.to);
  // Measured after the short way is chosen: 350 to 370 at 10 degrees a second takes 2 seconds. No
  // distance gives a time of 0, which Step takes as one full lap.
  if (tween.speed) tween.time = glm::distance(running.from, running.to) / *tween.speed;
}

bool Tweens::Step(Running& running, float seconds) {
  const Tween& tween = running.tween;
  running.elapsed += seconds;
  if (running.elapsed < tween.delay) return false;
  if (!running.hasBegun) Begin(running);

  // Time beyond the delay counts: with a delay of 1 and a time of 2, an elapsed 2 is half a lap.
  const float laps = tween.time > 0 ? (running.elapsed - tween.delay) / tween.time : 1;
  const float share = Eased(tween.ease, ProgressAfter(laps, tween.loop));
  Write(*running.object, running.kind, tween.isLocal, glm::mix(running.from, running.to, share));
  return tween.loop == Loop::Once && laps >= 1;
}

}  // namespace morvane
