/*
 * Selects a weapon, times its blows and works out what they hit. Fire starts the swing and
 * schedules Land, which looks for a victim only when the blow arrives, so a target may still step
 * out of the way. Land then plays the sound, tells the listeners, pushes the body, deals the
 * damage and breaks glass, in that order. The scheduled call reads the selected weapon, so
 * SelectWeapon cancels it before it changes the selection.
 */
#include "platform/kits/first_person/weapons.h"

#include "platform/audio/audio_source.h"
#include "platform/kits/first_person/breakable_glass.h"
#include "platform/kits/first_person/damageable.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/clock.h"
#include "platform/scene/object.h"

namespace morvane {
namespace {

constexpr std::string_view kLandCall = "Land";
/// The speed at which a loose thing is knocked away, if it is light enough.
constexpr float kKnockSpeed = 2;
constexpr float kHeaviestKnocked = 10;

/// The object that takes the damage of a hit on this collider, or null.
Object* VictimOf(const Collider& collider) {
  // The collider's own object comes before its body, so a part with a Damageable of its own takes
  // the blow itself.
  if (collider.Owner().Find<Damageable>()) return &collider.Owner();
  const Rigidbody* body = collider.Body();
  return body && body->Owner().Find<Damageable>() ? &body->Owner() : nullptr;
}

}  // namespace

void WeaponHolder::OnCreate() {
  for (const Weapon* weapon : Owner().AllInChildren<Weapon>(Inactive::Include)) {
    weapon->Owner().SetActive(false);
  }
  // All are hidden by now, so only the selected weapon shows.
  SelectWeapon(0);
}

Weapon* WeaponHolder::Find(int number) const {
  for (Weapon* weapon : Owner().AllInChildren<Weapon>(Inactive::Include)) {
    if (weapon->settings.number == number) return weapon;
  }
  return nullptr;
}

void WeaponHolder::SelectWeapon(int number) {
  Weapon* weapon = Find(number);
  if (!weapon || !weapon->isOwned || weapon == Selected()) return;
  CancelCalls(kLandCall);
  if (selected_) selected_->Owner().SetActive(false);
  selected_ = weapon;
  weapon->Owner().SetActive(true);
}

void WeaponHolder::Fire() {
  const double now = Clock::Get().Time();
  if (!IsRunning() || !selected_ || !HasCome(readyTime_, now)) return;
  const WeaponSettings& weapon = selected_->settings;
  if (weapon.damage == 0) return;
  // With the default times a blow lands after 0.2 seconds and the next may start after 0.7.
  // Changing weapons does not shorten the wait.
  readyTime_ = now + weapon.repeatSeconds;
  Play(weapon.swingSound);
  selected_->swung.Raise();
  CallLater(kLandCall, weapon.windUpSeconds, [this] { Land(*selected_); });
}

void WeaponHolder::Land(const Weapon& weapon) {
  const auto hit = FindVictim(weapon.settings);
  if (!hit) return;
  Play(weapon.settings.hitSound);
  struck.Raise(weapon, *hit);

  if (Rigidbody* body = hit->collider->Body()) {
    // A mass of 4 gets an impulse of 8 and gains a speed of 2; a mass of 50 gets 20 and gains only
    // 0.4.
    const float impulse = kKnockSpeed * std::min(body->Mass(), kHeaviestKnocked);
    body->AddImpulseAt(Owner().Forward() * impulse, hit->point);
  }
  if (const Object* victim = VictimOf(*hit->collider)) {
    victim->ForEach<Damageable>(
        [&](Damageable& part) { part.TakeDamage(hit->point, weapon.settings.damage); });
  }
  BreakableGlass* glass = hit->collider->Owner().Find<BreakableGlass>();
  if (glass && weapon.settings.breaksGlass) glass->Break(hit->point);
}

// What is straight ahead, unless that cannot be hurt and someone in plain view is within the sweep.
std::optional<RayHit> WeaponHolder::FindVictim(const WeaponSettings& weapon) const {
  Physics& physics = Physics::Get();
  const QueryFilter filter{.layers = layers, .ignore = &Owner().Root()};
  const Ray aim{Owner().Position(), Owner().Forward()};
  const auto ahead = physics.Raycast(aim, weapon.reach, filter);
  if (ahead && VictimOf(*ahead->collider)) return ahead;

  // With a reach of 2 and a sweep of 0.3 the box is 0.6 wide and high, 2 long, and centred 1
  // ahead.
  const BoxForm swept{.size = {2 * weapon.sweep, 2 * weapon.sweep, weapon.reach},
                      .center = aim.At(weapon.reach / 2),
                      .rotation = Owner().Rotation()};
  for (const Collider* near : physics.OverlapBox(swept, filter)) {
    if (!VictimOf(*near)) continue;
    const Ray toMiddle{aim.origin, Direction(near->WorldBounds().Center() - aim.origin)};
    // The box has already limited the distance, so this ray only checks for plain view.
    const auto hit = physics.Raycast(toMiddle, kInfinity, filter);
    if (hit && hit->collider == near) return hit;
  }
  return ahead;
}

void WeaponHolder::Play(const SoundClip& sound) {
  if (sound) Owner().Get<AudioSource>().PlayOneShot(sound);
}

}  // namespace morvane
