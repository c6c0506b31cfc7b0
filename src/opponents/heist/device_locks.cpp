/*
 * Plays out the opening of a lock for a player who owns the right device, and otherwise shows the
 * page of the missing one. Keypad fixes the sequence: PickUpItem checks the device, calls
 * BeginHack and starts Hack, which at its end calls the subclass's Open. CardLockMachine has a
 * routine of its own, which ends in Unlock. The garage's keypad also shares
 * isPlayerOpeningGarageLock with the CctvCamera, which raises its alarm only while that is set.
 */
#include "opponents/heist/device_locks.h"

#include "core/level_manager.h"
#include "core/referance_manager.h"
#include "loot/door.h"
#include "loot/lock_view.h"
#include "opponents/heist/busy_text.h"
#include "opponents/heist/missing_tool.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/kits/minimap/map_item.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/world_text.h"
#include "services/events.h"
#include "story/quests_manager.h"

namespace morvane {
namespace {

/// The entries of ReferanceManager::hackingDeviceTextures.
enum DeviceScreen { kIdle, kWorking, kDone };

void ShowOnDevice(DeviceScreen screen) {
  Refs().HackingDevice->texture = Refs().hackingDeviceTextures.at(screen);
}

}  // namespace

void Keypad::PickUpItem() {
  if (isOPend) return;
  if (!OwnsDevice(RequirdDeviceIndex)) {
    ReportMissingDevice();
    return ShowMissingToolWithAds(*Refs().HackingDeviceRequidPannel);
  }
  BeginHack();
  StartRoutine(Hack());
}

// Takes about 1 + 270 * 0.01 + 1 = 4.7 seconds, more when frames are longer than a step.
// hackingimg must not be empty, as the step is taken modulo its size: with 4 pictures, step 5
// shows entry 1.
Routine Keypad::Hack() {
  constexpr float kPauseSeconds = 1;
  constexpr int kSteps = 270;
  constexpr float kStepSeconds = 0.01f;
  const ReferanceManager& refs = Refs();
  Level().HideLocal();
  refs.playerArms->SetActive(false);
  ShowOnDevice(kIdle);
  refs.handsWithHackingDevice->SetActive(true);
  refs.playerControles->SetActive(false);
  co_await Seconds(kPauseSeconds);

  refs.NumbersSound->Play();
  ShowOnDevice(kWorking);
  Owner().Child(0).SetActive(true);
  for (int step = 0; step < kSteps; ++step) {
    Owner().Child(0).Get<SpriteRenderer>().sprite = hackingimg.at(step % hackingimg.size());
    co_await Seconds(kStepSeconds);
  }
  refs.NumbersSound->Stop();
  refs.BeepSound->Play();
  ShowOnDevice(kDone);
  co_await Seconds(kPauseSeconds);

  refs.playerControles->SetActive(true);
  refs.handsWithHackingDevice->SetActive(false);
  Level().ShowHands();
  // This object's own state is settled before Open, because the house's keypad destroys its object
  // there.
  isOPend = true;
  Owner().SetTag(kUntagged);
  Open();
}

void DoorOpenWithHackingDevice::ReportMissingDevice() const {
  events::Send("GP_Adam_House_Tool_Needed");
}

void DoorOpenWithHackingDevice::Open() {
  if (Door& leaf = door->Get<Door>(); !leaf.isOpen) leaf.PickUpItem();
  // Every door that this finds under the keypad's root becomes usable, not just the one opened
  // above.
  for (const Door* each : Owner().Root().AllInChildren<Door>()) each->Owner().SetTag(kUsableTag);
  Owner().Destroy();
}

void HackingDevice::OnStart() {
  if (OffroadTruckMapIcon && !Refs().isGreenCarUsed) OffroadTruckMapIcon->SetEnabled(false);
}

void HackingDevice::ReportMissingDevice() const {
  if (RequirdDeviceIndex == devices::kHackingDevice) events::Send("GP_Garage_Tool_Needed");
}

void HackingDevice::BeginHack() {
  if (OffroadTruckMapIcon) OffroadTruckMapIcon->SetEnabled(true);
  // Stays set through the hack and the gate's 1.5 seconds, until FinishOpening clears it.
  Level().isPlayerOpeningGarageLock = true;
}

void HackingDevice::Open() {
  constexpr float kGateSeconds = 1.5f;
  Refs().GarageGateSound->Play();
  Refs().garageGate->Get<Animator>().Play("OpenGarageGate");
  CallLater("FinishOpening", kGateSeconds, [this] { FinishOpening(); });
}

void HackingDevice::FinishOpening() {
  Refs().GarageGateSound->Stop();
  events::Send("GP_Garage_Entered");
  QuestsManager::IfPresent(&QuestsManager::CheckSpecificTaskQuest, tasks::kGarageGateOpened);
  Level().isPlayerOpeningGarageLock = false;
}

void CardLockMachine::PickUpItem() {
  if (OwnsDevice(DeviceNeed) && isLocked) {
    StartRoutine(ReadCard());
    return;
  }
  events::Send("GP_ClubHouse_Tool_Needed");
  ShowMissingTool(*Refs().cardRequirdPanel);
}

Routine CardLockMachine::ReadCard() {
  ShowCloseUp(*camera);
  hand->SetActive(true);
  // With 3 seconds there are 3 / 0.5 = 6 steps, whose dots run 1, 2, 3, 1, 2, 3; a time that is no
  // multiple of the step is rounded up.
  for (int step = 0; step < unLockingTime / kBusyStepSeconds; ++step) {
    Owner().Get<AudioSource>().Play();
    Text->text = BusyText("UnLocking", step);
    co_await Seconds(kBusyStepSeconds);
  }
  hand->Get<Animator>().SetBool("back", true);
  Text->text = "UnLocked";
  redLamp->SetActive(false);
  greenLamp->SetActive(true);
  co_await Seconds(kBusyStepSeconds);
  HideCloseUp(*camera);
  hand->SetActive(false);
  Unlock();
}

void CardLockMachine::Unlock() {
  isLocked = false;
  Particle->Destroy();
  Owner().Get<BoxCollider>().SetEnabled(false);
  events::Send("GP_ClubHouse_Entered");
  events::LocationVisited("MayorClub");
  for (const Handle<Door> door : doors) {
    door->Owner().SetTag(kUsableTag);
    // PickUpItem is called only on a shut door, so that one already open stays as it is.
    if (!door->isOpen) door->PickUpItem();
  }
}

}  // namespace morvane
