/*
 * Swings or slides a compartment: a use starts the motion, each frame applies it, and a delayed
 * call ends it by flipping isOpen.
 */
#include "loot/cupboards.h"

#include "core/referance_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"

namespace morvane {

void Compartment::OnCreate() {
  motion_.Reset(Owner(), openTurn_, openSlide_);
}

void Compartment::PickUpItem() {
  constexpr float kMoveSeconds = 2;
  if (std::exchange(playDoorAnimation, true)) return;
  Refs().HomeDoorSound->PlayOneShot(LoadSound("drawer"));
  motion_.Begin(!isOpen, kMoveSeconds);
  CallLater("OffAnimation", kMoveSeconds, [this] { OffAnimation(); });
}

void Compartment::OnFrame() {
  if (playDoorAnimation) motion_.Apply(Owner());
}

void Compartment::OffAnimation() {
  playDoorAnimation = false;
  isOpen = !isOpen;
  motion_.Finish(Owner());
  // Uses the flipped isOpen, so the sphere colliders come on once the compartment has fully
  // opened.
  for (SphereCollider* target : Owner().AllInChildren<SphereCollider>()) target->SetEnabled(isOpen);
}

}  // namespace morvane
