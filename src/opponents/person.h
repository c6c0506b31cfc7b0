#pragma once

#include <string_view>

#include "platform/kits/first_person/damageable.h"
#include "platform/scene/component.h"

namespace morvane {

class Animator;
class AudioSource;
class NavAgent;

enum class CharactorStates { Idel, Wondering, Chaseing, LookUp, Attacking };

/// Someone in the city, on the object that stands on the ground and carries his agent, if he has
/// one. His animator is there too, or below. Both stand still while play is paused.
class Person : public Component {
 public:
  Handle<Animator> anim;
  Handle<NavAgent> nav;

  /// An override calls this first.
  void OnCreate() override;

 protected:
  virtual void ToggelePauseState(bool isRunning);
  /// Whether his agent is to work while play runs.
  virtual bool UsesAgent() const { return true; }
};

/// A person whom the player's weapons and cars can kill. His object carries a Rigidbody, the
/// CapsuleCollider `capsule`, and a disabled BoxCollider for his body when it lies on the ground.
class Mortal : public Person, public Damageable {
 public:
  /// What a car does to anyone.
  static constexpr int kRunOverDamage = 10;

  int health = 10;
  bool isDie = false;
  Handle<Collider> capsule;
  Handle<Collider> bodyCol;

  /// Cars can push his body unless it is kinematic. One who may be run over follows the level's
  /// ToggleIsKainamatic with this, or he would stop a car like a post.
  void Togglekinamatic(bool isKinematic);

 protected:
  static bool IsStunGunHeld();
  /// Sparks for the stun gun, blood for anything else.
  static void ShowWound(Vec3 point);

  bool UsesAgent() const override { return !isDie; }
  /// Plays one of the registry's sounds from where he stands.
  void CryOut(AudioSource& voice) const;
  /// Sets `isDie` and drops him: by the animator's trigger "deathStunGun" for the stun gun, unless
  /// he has no such fall, else by `deaths` followed by 1, 2 or 3.
  void FallDead(std::string_view deaths = "death", bool hasStunnedFall = true);
  void Revive(int fullHealth);
  /// Takes damage when that collision is with the player's moving car.
  void CheckRunOver(const Collision& collision);
};

/// On the root of a blood effect.
class BloodReactivator : public Component {
 public:
  /// Switches the effect off and on, which plays it again.
  void PlayBlood();
};

}  // namespace morvane
