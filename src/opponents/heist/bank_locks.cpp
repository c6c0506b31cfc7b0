/*
 * Takes the bank's three locks through the same course: PickUpItem checks for the tool, StartWork
 * opens the close-up and starts the Animator, and SwitchMainCamera or EndHacking finishes the
 * work. While it lasts, the level's isplayerOppningLock is set, which a bank gunman in range
 * treats as an alert.
 */
#include "opponents/heist/bank_locks.h"

#include "core/level_manager.h"
#include "core/referance_manager.h"
#include "loot/devices.h"
#include "loot/door.h"
#include "loot/lock_view.h"
#include "opponents/heist/alarm_sources.h"
#include "opponents/heist/bank_robbery.h"
#include "opponents/heist/missing_tool.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "services/events.h"

namespace morvane {
namespace {

constexpr int kNoKeyHint = 80;
constexpr int kNoCardHint = 81;

}  // namespace

void BankLock::StartWork() {
  ShowCloseUp(*cam);
  Level().isplayerOppningLock = true;
  Owner().Child(0).SetActive(true);
  Owner().Get<Animator>().SetEnabled(true);
  Owner().Get<AudioSource>().Play();
}

void BankLock::FinishWork(std::string_view event) {
  HideCloseUp(*cam);
  Level().isplayerOppningLock = false;
  isLocked = false;
  Owner().Child(0).SetActive(false);
  // Stop comes before the one-shot, so that it silences the work and not the unlocking sound.
  Owner().Get<AudioSource>().Stop();
  Owner().Get<AudioSource>().PlayOneShot(LoadSound("unlock"));
  for (const Handle<Door> door : doorsToOpen) door->Owner().SetTag(kUsableTag);
  events::Send(event);
}

void OpenBanklock::PickUpItem() {
  if (Level().isPlayerPickedKey && isLocked) return StartWork();
  Level().ShowInstruction(kNoKeyHint);
  // Checkkey brings the key back within reach if its bearer is dead and no key is lying about.
  if (auto* robbery = Owner().Root().Find<BnakSequrityStatus>()) robbery->Checkkey();
}

void OpenBanklock::SwitchMainCamera() {
  FinishWork("GP_Bank_Entered_MainDoor");
  Owner().Get<BoxCollider>().Destroy();
  Destroy();
  // An alarm that has been removed from the lock is not found, and the door then opens silently.
  PoliceCallForSupperMarkeet::RaiseOn(Owner());
}

void OpenBankLockerRoom::PickUpItem() {
  if (Level().isPlayerPickedmanagerCard && isLocked) return StartWork();
  Level().ShowInstruction(kNoCardHint);
}

void OpenBankLockerRoom::SwitchMainCamera() {
  Refs().bankManagerCardInHands->SetActive(false);
  FinishWork("GP_Bank_Entered_LockerLobby");
  doorsToOpen.front()->PickUpItem();
  Owner().Get<BoxCollider>().Destroy();
  for (const Handle<Object> item : itemsToDestory) item->Destroy();
  Destroy();
}

void HackVault::PickUpItem() {
  if (isUnlock) return;
  if (!OwnsDevice(devices::kVaultBreaker)) {
    return ShowMissingToolWithAds(*Refs().vaultBrekerRequirdPanel);
  }
  // Set only once the device is owned, so the player can come back with it. isLocked stays true
  // until the work ends and could not stop a second start.
  isUnlock = true;
  StartWork();
}

void HackVault::EndHacking() {
  constexpr float kBoltSeconds = 2.5f;
  FinishWork("GP_Bank_Entered_LockerRoom");
  CallLater("OpenVault", kBoltSeconds, [this] {
    // FinishWork has already made the door usable, so the player may have opened it during the 2.5
    // seconds.
    if (Door& door = *doorsToOpen.front(); !door.isOpen) door.PickUpItem();
    Owner().Get<BoxCollider>().Destroy();
  });
}

}  // namespace morvane
