#pragma once

// The bank's people: armed guards outside, policemen inside, and the clerk who rings the alarm.

#include "opponents/gunman.h"
#include "opponents/player_detection.h"
#include "platform/math.h"
#include "platform/scene/template.h"

namespace morvane {

/// What the bank's guards and policemen share. He walks his round, stops to watch a player who is
/// in his range, goes to look into an alert, and shoots in bursts of six at one whom he suspects.
class BankGunman : public Gunman, public RangeListener {
 public:
  /// Its children are his round.
  Handle<Object> wondringPointParent;

  /// The order to go for the player.
  virtual void killPlayer() = 0;
  /// An alert at that spot.
  void PlayerDetectedInCameras(Vec3 pos);

  void Attack() override;
  void TakeDamage(Vec3 point, int damage) override;
  void PlayerLingered() override { killPlayer(); }
  void PlayerInRange() override { isPlayerInRange = true; }
  void PlayerOutFromRange() override { isPlayerInRange = false; }

  void OnFrame() override;
  void OnAfterFrame() override;
  void OnDisable() override { isPlayerInRange = false; }

 protected:
  explicit BankGunman(int firstShootCount) : shootCount(firstShootCount) {}

  /// Whether he could open fire, given a reason.
  virtual bool HasPlayerBeforeHim() const = 0;
  virtual bool HasReasonToShoot() const;
  /// His bullet has hit the player on foot.
  virtual void HitPlayer() = 0;
  virtual void Died() = 0;

  void Investigate(Vec3 pos);
  void OpenFire();

  bool isPlayerInRange = false;
  bool isPlayerInView = false;
  /// Never forgiven.
  bool isPlayerSuspect = false;

 private:
  void Engage();
  void Move();
  void Patrol();
  /// True once he is there.
  bool WalkTo(Vec3 point);
  void WatchPlayer();

  Vec3 crimePos;
  /// There is nothing to look into.
  bool isCrimePosChecked = true;
  /// He sees the player hold a tool.
  bool isPlayerDoneSuspecious = false;
  bool isGurdIdle = true;
  /// Clear while he rests at a point of his round.
  bool isGurdWondring = true;
  int wavepointCount = 0;
  /// One more than the shots of this burst; 0 for a pistol that has yet to be loaded.
  int shootCount;
  double timeOfRealosing = 0;
  bool startLoading = false;
  bool isPlayHySound = false;
  bool isPoliceCalled = false;
};

/// A guard outside the bank. Two of his bullets kill.
class BankGurd : public BankGunman {
 public:
  BankGurd() : BankGunman(1) {}

  /// The bank's door key, and whether he is the one who carries it.
  Template key;
  bool haskey = false;

  void killPlayer() override;
  void DropKey(Vec3 position) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool HasPlayerBeforeHim() const override { return isPlayerInRange && isPlayerInView; }
  void HitPlayer() override;
  void Died() override;

  /// He has reported that he killed the player.
  bool _Once = false;
};

/// A policeman of the bank. He has to load first, but one hit is an arrest that ends the game.
class PoliceAtBank : public BankGunman {
 public:
  PoliceAtBank() : BankGunman(0) {}

  void killPlayer() override;
  void PlayerCameClose() override { killPlayer(); }

 private:
  bool HasPlayerBeforeHim() const override { return isPlayerInRange || isPlayerInView; }
  bool HasReasonToShoot() const override;
  void HitPlayer() override;
  void Died() override;
};

/// The clerk. Once shown, he walks to the alarm button, rings it and takes cover.
class PressBankArarm : public Person {
 public:
  /// Where he stands to press the button.
  Vec3 stopPos;
  /// The figure that takes his place afterwards.
  Handle<Object> gurdSitting;

  void OnStart() override;
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  bool UsesAgent() const override { return !reachatposition; }
  Routine PressButton();

  bool reachatposition = false;
};

}  // namespace morvane
