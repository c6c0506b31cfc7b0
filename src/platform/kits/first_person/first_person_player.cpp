/*
 * Turns damage into lost hit points, a reddened screen, a kick of the head and a cry, and the last
 * blow into a collapse. ApplyDamage drives all of this; OnFrame only fades the pain. Since
 * ApplyDamage turns back once the hit points are at 0, Die runs once.
 */
#include "platform/kits/first_person/first_person_player.h"

#include <algorithm>

#include "platform/audio/audio_source.h"
#include "platform/kits/first_person/head_motion.h"
#include "platform/kits/first_person/look.h"
#include "platform/kits/first_person/use_ray.h"
#include "platform/kits/first_person/walker.h"
#include "platform/kits/first_person/weapons.h"
#include "platform/scene/clock.h"
#include "platform/scene/object.h"

namespace morvane {
namespace {

constexpr float kLeastPain = 0.5f;
constexpr float kPainFadeSeconds = 1.2f;
constexpr Vec3 kKick{-7, 4, 6};

}  // namespace

void FirstPersonPlayer::ApplyDamage(int damage) {
  if (IsDead() || damage <= 0) return;
  hitPoints_ = std::max(hitPoints_ - damage, 0);
  // A blow of 30 at full health leaves 70, so the pain jumps to 0.65 and fades in 0.78 seconds.
  pain_ = glm::mix(1.0f, kLeastPain, static_cast<float>(hitPoints_) / kFullHitPoints);

  kickSide_ = -kickSide_;
  if (HeadMotion* head = Owner().FindInChildren<HeadMotion>()) {
    head->Kick(kKick * Vec3(1, kickSide_, kickSide_));
  }
  if (const SoundClip& cry = IsDead() ? deathSound : painSound) {
    Owner().Get<AudioSource>().PlayOneShot(cry);
  }
  if (IsDead()) Die();
}

void FirstPersonPlayer::OnFrame() {
  if (!IsDead()) pain_ = MoveTowards(pain_, 0, Clock::Get().Delta() / kPainFadeSeconds);
}

template <class Part>
void FirstPersonPlayer::SwitchOff() {
  if (Part* part = Owner().FindInChildren<Part>(Inactive::Include)) part->SetEnabled(false);
}

void FirstPersonPlayer::Die() {
  SwitchOff<Walker>();
  SwitchOff<Look>();
  SwitchOff<UseRay>();
  SwitchOff<WeaponHolder>();
  // HeadMotion stays enabled, since its own OnFrame plays the collapse.
  if (HeadMotion* head = Owner().FindInChildren<HeadMotion>()) head->Collapse();
  CallLater("Died", kDyingSeconds, [this] { died.Raise(); });
}

}  // namespace morvane
