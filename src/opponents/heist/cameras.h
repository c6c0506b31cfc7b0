#pragma once

// Surveillance cameras, and the infrared gun that crashes them. A camera's object sweeps by its
// Animator and carries the DestroyCCtvCam. Its child 0 is the lens, with the field of view as a
// trigger, and its child 1 holds the sparks.

#include "platform/math.h"
#include "platform/scene/component.h"

namespace morvane {

/// A lens that stops on the player, and reports him once if he stays in its view.
class WatchingLens : public Component {
 public:
  Color offColor{1, 0.8f, 0.3f, 0.5f};
  Color onColor{1, 0, 0, 0.5f};

  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 protected:
  explicit WatchingLens(float patienceSeconds) : patience_(patienceSeconds) {}

  virtual void Report(Vec3 position) = 0;
  /// Every frame in which it has been calm for a while.
  virtual void CalmDown() {}

 private:
  void Tint(Color color);
  void SetSweeping(bool isSweeping);

  float patience_;
  bool isPlayerInCameraRange = false;
  /// When it raises the alarm, and when it calms down again.
  double enterTime = 0;
  double exitTime = 0;
};

class CaAiSuperMarkeet : public WatchingLens {
 public:
  CaAiSuperMarkeet() : WatchingLens(5) {}

 private:
  void Report(Vec3 position) override;
};

class BankCameras : public WatchingLens {
 public:
  BankCameras() : WatchingLens(3) {}

 private:
  void Report(Vec3 position) override;
  void CalmDown() override { sentEvent = false; }

  bool sentEvent = false;
};

/// The garage's lens, which minds only a player who is at work on the keypad.
class CctvCamera : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;
};

/// Crashes its camera when the beam has stayed in its trigger for long enough.
class DestroyCCtvCam : public Component {
 public:
  float timeToDestroy = 3;
  bool isCamCrashed = false;

  void CrashCam();

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;

 private:
  /// When the beam crashes it.
  double currentTime = 0;
};

/// The infrared gun's beam: a LineRenderer and a trigger along its object's +z.
class PlayLazerGun : public Component {
 public:
  /// In the object's own units.
  static constexpr float kFullLength = 1500;

  /// The usual fire button, and the one that takes its place.
  Handle<Object> FireBtn;
  Handle<Object> lazerFireBtn;

  void onPress();
  void onUnPress();

  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine Grow();
  float& Length();

  bool canMakeLazerVisibal = false;
};

}  // namespace morvane
