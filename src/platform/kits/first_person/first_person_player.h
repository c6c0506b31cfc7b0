#pragma once

#include "platform/audio/sound.h"
#include "platform/scene/event.h"

namespace morvane {

/// Marks the root of the player on foot, and holds his hit points. A blow jerks his view and makes
/// him cry out through the AudioSource beside it; at the last he collapses and his controls go
/// dead.
class FirstPersonPlayer : public Component {
 public:
  static constexpr int kFullHitPoints = 100;
  /// From the last blow until `died` is raised.
  static constexpr float kDyingSeconds = 1.5f;

  SoundClip painSound;
  SoundClip deathSound;

  Event<> died;

  int HitPoints() const { return hitPoints_; }
  bool IsDead() const { return hitPoints_ == 0; }
  /// How red the screen is to be, from 0 to 1: it leaps at a blow, and fades.
  float Pain() const { return pain_; }

  /// Does nothing once he is dead.
  void ApplyDamage(int damage);

  void OnFrame() override;

 private:
  void Die();
  template <class Part>
  void SwitchOff();

  int hitPoints_ = kFullHitPoints;
  float pain_ = 0;
  /// Blows throw the head to either side in turn.
  float kickSide_ = 1;
};

}  // namespace morvane
