#pragma once

// Components that keep their object moving.

#include "platform/math.h"
#include "platform/scene/component.h"

namespace morvane {

/// Swells a little, for ever.
class PlayButtonTween : public Component {
 public:
  void OnStart() override;
};

/// Spins for five seconds.
class rotate_wheel : public Component {
 public:
  void OnStart() override;
  void stop();
};

/// A gleam that sweeps to the right again and again.
class elfEffect : public Component {
 public:
  void OnStart() override;
};

/// The pulse of a map icon. Removing it ends the pulse.
class ItweenScaleObj : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vec3 restScale_;
};

/// The springy pulse of a button that wants pressing. Removing or disabling it ends the pulse.
class ScaleBtnEffect : public Component {
 public:
  float time = 0.5f;

  void OnEnable() override;
  void OnDisable() override;

 private:
  Vec3 restScale_;
};

/// Rocks and swells, and leaves its object as it found it.
class RewardChesteffect : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vec3 currectScale;
  Quat currentRotation;
};

/// Moves its object along some of its parent's axes, once or to and fro.
class moveTween : public Component {
 public:
  enum class movingType { x, y, z, xy, xz, yz, xyz };
  enum class movementType { linear, pinpong };
  /// Whether it waits for moveObject.
  enum class permission { withOut, with };

  movingType direction = movingType::x;
  Vec3 pos;
  float timeTaken = 1;
  float delay = 0;
  movementType movement = movementType::linear;
  permission permissionType = permission::withOut;
  /// Once it has arrived, its first child can no longer be used.
  bool assignTag = false;

  void OnCreate() override;
  void moveObject();

 private:
  void manageTween();
};

/// Breathes between two sizes.
class ScaleEffect : public Component {
 public:
  float scaleMinValue = 1;
  float scaleMaxValue = 1.2f;
  /// The change of a step, and the seconds between steps.
  float interval = 0.003f;
  float speed = 0.01f;

  void OnEnable() override { StartRoutine(Breathe()); }
  void OnDisable() override { StopAllRoutines(); }

 private:
  Routine Breathe();
};

/// Turns about a local axis, also while the game stands still.
class Rotation : public Component {
 public:
  Rotation(Vec3 axis, float degreesPerSecond) : diraction(axis), speed(degreesPerSecond) {}

  Vec3 diraction;
  float speed;

  void OnFrame() override;
};

}  // namespace morvane
