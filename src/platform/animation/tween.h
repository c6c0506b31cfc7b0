#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/math.h"
#include "platform/scene/handle.h"
#include "platform/scene/service.h"

namespace morvane {

class Object;

enum class Ease { Linear, InOutSine, OutSine, OutExpo, OutBack, OutElastic };
enum class Loop { Once, Restart, PingPong };

/// The share of the way covered at `progress`, from 0 to 1. OutBack and OutElastic overshoot.
float Eased(Ease ease, float progress);

/// The arguments of a tween: `MoveTo(row, {.x = 500, .time = 0.5f, .isLocal = true})`.
struct Tween {
  /// The target, whole or by axis. An axis that is not given stays as it is.
  std::optional<Vec3> to;
  std::optional<float> x;
  std::optional<float> y;
  std::optional<float> z;
  float time = 1;
  /// Units or degrees a second; replaces `time`.
  std::optional<float> speed;
  /// The starting pose is taken when the delay has passed.
  float delay = 0;
  Ease ease = Ease::OutExpo;
  Loop loop = Loop::Once;
  /// Relative to the parent. Scale always is.
  bool isLocal = false;
  /// Called at the end of a tween that does not loop.
  std::function<void()> onComplete;
};

// Tweens run on game time, rest while their object is inactive and end with it. One that begins
// replaces a running one of the same kind on the same object.

void MoveTo(Object& object, Tween tween);
/// To Euler angles, the short way round unless an angle lies beyond a full turn.
void RotateTo(Object& object, Tween tween);
void ScaleTo(Object& object, Tween tween);
/// Leaves the object as it is now.
void StopTweens(const Object& object);

/// The engine's side: holds the running tweens.
class Tweens : public Service<Tweens> {
 public:
  enum class Kind { Move, Rotate, Scale };

  void Start(Object& object, Kind kind, Tween tween);
  void Stop(const Object& object);
  void Advance(float seconds);

 private:
  struct Running {
    Handle<Object> object;  // Emptied to end the tween.
    Kind kind;
    Tween tween;
    float elapsed = 0;
    bool hasBegun = false;
    Vec3 from;
    Vec3 to;
  };

  void Begin(Running& running);
  /// True when the tween has reached its end.
  bool Step(Running& running, float seconds);

  std::vector<Running> running_;
};

}  // namespace morvane
