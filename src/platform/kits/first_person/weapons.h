#pragma once

#include <optional>

#include "platform/audio/sound.h"
#include "platform/physics/physics.h"
#include "platform/scene/event.h"

namespace morvane {

struct WeaponSettings {
  int number = 0;
  /// A weapon that does no damage is only held.
  int damage = 0;
  float reach = 2;
  /// How far to the side of the aim a person is still hit.
  float sweep = 0.3f;
  /// From the start of a blow until it lands, and until the next may start.
  float windUpSeconds = 0.2f;
  float repeatSeconds = 0.7f;
  bool breaksGlass = false;
  SoundClip swingSound;
  SoundClip hitSound;
};

/// One weapon, on the object that shows it in the hands: a child of the WeaponHolder's.
class Weapon : public Component {
 public:
  explicit Weapon(WeaponSettings initial) : settings(std::move(initial)) {}

  WeaponSettings settings;
  /// One that is not owned cannot be selected.
  bool isOwned = true;

  /// Raised when a blow starts.
  Event<> swung;
};

/// Shows one of its children's weapons at a time, and strikes with it along the +z of its object.
/// It starts with weapon 0, the bare hands. The sounds go to the AudioSource beside it.
class WeaponHolder : public Component {
 public:
  LayerMask layers = LayerMask::All();
  /// Raised when a blow lands on anything.
  Event<const Weapon&, const RayHit&> struck;

  /// Does nothing for a weapon that is missing or not owned.
  void SelectWeapon(int number);
  Weapon* Selected() const { return selected_.OrNull(); }
  Weapon* Find(int number) const;

  /// Starts a blow, unless the last one is still under way.
  void Fire();

  void OnCreate() override;
  void OnDisable() override { CancelAllCalls(); }

 private:
  void Land(const Weapon& weapon);
  std::optional<RayHit> FindVictim(const WeaponSettings& weapon) const;
  void Play(const SoundClip& sound);

  Handle<Weapon> selected_;
  double readyTime_ = 0;
};

}  // namespace morvane
