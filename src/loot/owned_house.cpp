/*
 * Ties the gate and the usable doors to the purchase of the house. Both components check the
 * purchase on start and again at the HouseBought event. The gate opens while the owner is in its
 * trigger and closes a moment after he leaves.
 */
#include "loot/owned_house.h"

#include "core/level_manager.h"
#include "core/tags.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/kits/first_person/usable.h"
#include "platform/physics/collider.h"

namespace morvane {
namespace {

bool IsOwner(const Collider& other) {
  return Level().IshouseBaught && IsPlayer(other);
}

// The level manager may already be gone when a component is disabled, so it is tested before use.
void StopListening(const Component& listener) {
  if (LevelManager::Instance()) Level().HouseBought.Remove(listener);
}

}  // namespace

void OwnerHouseMainGate::OnEnable() {
  Level().HouseBought.Add(*this, [this](int) { checkIsHouseBught(); });
}

void OwnerHouseMainGate::OnStart() {
  anim = Owner().Get<Animator>();
  checkIsHouseBught();
}

void OwnerHouseMainGate::OnDisable() {
  StopListening(*this);
}

void OwnerHouseMainGate::OnTriggerStay(Collider& other) {
  if (!IsOwner(other)) return;
  checkDoor = true;
  SetOpen(true);
}

void OwnerHouseMainGate::OnTriggerExit(Collider& other) {
  constexpr float kClosesAfter = 1;
  if (!IsOwner(other)) return;
  checkDoor = false;
  // If he comes back within the second, checkDoor is true again and the pending call leaves the
  // gate open.
  CallLater("coloseDoor", kClosesAfter, [this] { coloseDoor(); });
}

void OwnerHouseMainGate::checkIsHouseBught() {
  Owner().Get<BoxCollider>().SetEnabled(Level().IshouseBaught);
}

void OwnerHouseMainGate::coloseDoor() {
  if (!checkDoor) SetOpen(false);
}

void OwnerHouseMainGate::SetOpen(bool isOpen) {
  // OnTriggerStay asks again and again, so a request for the present state ends here; otherwise
  // the sound would restart each time.
  if (std::exchange(isDoorOpen, isOpen) == isOpen) return;
  anim->SetBool("openGate", isOpen);
  Owner().Get<AudioSource>().Play();
}

void SetDoorUsability::OnEnable() {
  Level().HouseBought.Add(*this, [this](int) { checkIsHouseBught(); });
}

void SetDoorUsability::OnDisable() {
  StopListening(*this);
}

void SetDoorUsability::checkIsHouseBught() {
  Owner().SetTag(Level().IshouseBaught ? kUsableTag : kUntagged);
}

}  // namespace morvane
