/*
 * Holds what armed opponents share: swapping the pistol between pocket and hand, the effects of a
 * shot, and wounds. GurdAnimationEvents sits on the model and passes clip events and the player's
 * closeness up to the Gunman on its parent.
 */
#include "opponents/gunman.h"

#include "core/level_manager.h"
#include "core/tags.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/clock.h"

namespace morvane {

void Gunman::OnCreate() {
  Mortal::OnCreate();
  Level().ToggleIsKainamatic.Add(*this, [this](bool isOnFoot) { Togglekinamatic(isOnFoot); });
}

void Gunman::HoldPistol(bool isDrawn) {
  pistalInHand->SetActive(isDrawn);
  pistalInPocket->SetActive(!isDrawn);
}

void Gunman::FirePistol() {
  constexpr float kFlashSeconds = 0.1f;
  anim->ApplyPose();
  // Puts out the spark of the last shot. ShowImpact therefore has to come after FirePistol, or its
  // spark would be lost.
  Spark->SetActive(false);
  Muzellflash->SetActive(true);
  CallLater("FalseMazel", kFlashSeconds, [this] { FalseMazel(); });
  PistalSound->Play();
}

void Gunman::FalseMazel() {
  Muzellflash->SetActive(false);
}

void Gunman::ShowImpact(Vec3 point) {
  Spark->SetPosition(point);
  Spark->SetActive(true);
  hitSound->Play();
}

bool Gunman::Wound(Vec3 point, int damage) {
  if (isDie) return false;
  ShowWound(point);
  health -= damage;
  if (health > 0) return false;
  if (!IsStunGunHeld()) Deathsound->Play();
  FallDead();
  return true;
}

Gunman& GurdAnimationEvents::Wearer() const {
  return Owner().Parent()->Get<Gunman>();
}

void GurdAnimationEvents::OnCreate() {
  Animator& animator = Owner().Get<Animator>();
  animator.On("Attack").Add(*this, [this] { Wearer().Attack(); });
  animator.On("ShowPistal").Add(*this, [this] { Wearer().ShowPistal(); });
}

void GurdAnimationEvents::OnTriggerEnter(Collider& other) {
  constexpr float kPatience = 5;
  if (!IsPlayer(other) || checkstay) return;
  Wearer().PlayerCameClose();
  // Entering at 12 seconds sets 17, and coming back in starts the wait again. Once he has
  // lingered, checkstay stays true and only PlayerIsClose is still reported.
  stayTime = Clock::Get().Time() + kPatience;
}

void GurdAnimationEvents::OnTriggerStay(Collider& other) {
  if (!IsPlayer(other)) return;
  Wearer().PlayerIsClose();
  if (checkstay || Clock::Get().Time() <= stayTime) return;
  checkstay = true;
  Wearer().PlayerLingered();
}

}  // namespace morvane
