#pragma once

// Components that show and hide things by the clock.

#include "platform/scene/component.h"

namespace morvane {

/// Leads the eye along a trail of footprints, its children, by a gap that runs along it; or, with
/// `effect` 0, blinks its own sprite.
class BlinkFoots : public Component {
 public:
  int effect = 1;
  /// How long a blinking sprite stays on, and off.
  float time = 0.2f;

  void OnEnable() override;
  void OnDisable() override { StopAllRoutines(); }

 private:
  Routine Chase();
  Routine BlinkSprite();

  /// A second gap follows the first, half a trail behind.
  bool otherisRing = false;
};

/// Blinks its object for ever. To be rid of it, hide the parent.
class Bilck : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Switch(bool isShown);

  bool isSwitching_ = false;
};

class HideSelf : public Component {
 public:
  explicit HideSelf(float seconds) : waitingTimeToHide(seconds) {}

  float waitingTimeToHide;

  void OnEnable() override { StartRoutine(HideLater()); }
  void OnDisable() override { StopAllRoutines(); }

 private:
  Routine HideLater();
};

/// Destroys its object five seconds after it starts.
class Projectile : public Component {
 public:
  void OnFrame() override;

 private:
  float timer = 5;
};

}  // namespace morvane
