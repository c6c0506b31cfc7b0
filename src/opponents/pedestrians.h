#pragma once

#include "opponents/field_of_view.h"
#include "opponents/person.h"

namespace morvane {

/// A passer-by with eyes, who strolls between the points of his own route. He runs from a crowbar,
/// and reports a player whom he watches picking a lock.
class pedestrians : public Mortal, public Watcher {
 public:
  pedestrians() { health = 1; }

  /// He runs at twice this.
  float speed = 3.5f;
  /// Its children are his points.
  Handle<Object> WavePointParent;
  bool isFemail = true;
  /// He sees the player now. The cone reports only changes, so a sighting brings one check, and
  /// he runs from a crowbar drawn at any moment of it.
  bool isPlayerInVew = false;

  void PlayerInview();
  void PlayerNotInview() { isPlayerInVew = false; }
  bool SeesPlayer() const override { return isPlayerInVew; }
  void SightChanged(bool isSeen) override { isSeen ? PlayerInview() : PlayerNotInview(); }
  void TakeDamage(Vec3 point, int damage) override;

  void OnCreate() override;
  void OnEnable() override { PlayerNotInview(); }
  void OnFrame() override;
  void OnCollisionEnter(const Collision& collision) override { CheckRunOver(collision); }

 private:
  void setDestination();
  Routine CheckSuspicion();

  int currentWavePointNumber = 0;
  double timeToSetDestination = 0;
  /// Cleared while he flees, which he does to the end of the leg.
  bool canChangeAnimation = true;
};

/// One of the crowd, whom a CrowdWalker beside it moves. Killed, he drops a little cash, and the
/// level puts him back later.
class newPedestrians : public Mortal {
 public:
  int Initialhealth = 10;
  bool isFemail = true;
  /// Where he started, within his group.
  Vec3 curpos;

  /// He only moves while the player is near.
  void SetAwake(bool isAwake);
  void TakeDamage(Vec3 point, int damage) override;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { CancelAllCalls(); }
  void OnCollisionEnter(const Collision& collision) override { CheckRunOver(collision); }
  void OnTriggerEnter(Collider& other) override;

 private:
  void ToggelePauseState(bool isRunning) override;
  void ShowMoney();

  bool isAwake_ = false;
  bool isWalking_ = false;
};

/// A large trigger on a child of a crowd pedestrian, which wakes him.
class PlayerDetection_pedistrians : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

/// A trigger outside which a sound is not heard.
class PlayerDetectorForGirlSound : public Component {
 public:
  explicit PlayerDetectorForGirlSound(AudioSource& sound);

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  Handle<AudioSource> girlSound;
  float volume_;
};

}  // namespace morvane
