#pragma once

#include "opponents/person.h"

namespace morvane {

/// A guard or a policeman with a pistol. Child 0 is his model, with the animator (the bools
/// "isWalk", "isAttack" and "isLoading") and a GurdAnimationEvents. A car can run him over.
class Gunman : public Mortal {
 public:
  Handle<Object> pistalInPocket;
  Handle<Object> pistalInHand;
  Handle<Object> spine;
  /// The muzzle, looking along the barrel.
  Handle<Object> bulletPoint;
  Handle<Object> Muzellflash;
  Handle<Object> Spark;
  Handle<AudioSource> PistalSound;
  Handle<AudioSource> Deathsound;
  /// A bullet that hits a car or a wall.
  Handle<AudioSource> hitSound;

  /// His animation has pulled the trigger.
  virtual void Attack() = 0;
  void ShowPistal() { HoldPistol(true); }

  // The player at arm's length: when he gets there, all the while, and once after five seconds.
  virtual void PlayerCameClose() {}
  virtual void PlayerIsClose() {}
  virtual void PlayerLingered() {}

  void OnCreate() override;
  void OnCollisionEnter(const Collision& collision) override { CheckRunOver(collision); }

 protected:
  void HoldPistol(bool isDrawn);
  /// The flash and the bang.
  void FirePistol();
  /// Where a bullet has hit anything but the player.
  void ShowImpact(Vec3 point);
  /// Shows the wound, and drops him when it is fatal. True when he has just died.
  bool Wound(Vec3 point, int damage);

 private:
  void FalseMazel();
};

/// On a Gunman's model, with a small trigger: tells him of his animation's events, and of a player
/// who stands beside him.
class GurdAnimationEvents : public Component {
 public:
  void OnCreate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;

 private:
  Gunman& Wearer() const;

  double stayTime = 0;
  bool checkstay = false;
};

}  // namespace morvane
