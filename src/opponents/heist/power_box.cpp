/*
 * Lets a player with the right tool open a power box and cut off what it feeds. PickUpItem leads
 * through the lock view, where StartOpenDoor sets a finishing time and OnFrame waits for it, or at
 * the bank straight to OPenTheDoor. Opening the door enables the collider of the wires, which
 * makes the second job reachable; finishing the wires runs CutTheWires::OffAllDevices on the same
 * object.
 */
#include "opponents/heist/power_box.h"

#include "core/level_manager.h"
#include "core/referance_manager.h"
#include "loot/devices.h"
#include "loot/lock_view.h"
#include "opponents/heist/alarm_sources.h"
#include "opponents/heist/cameras.h"
#include "opponents/heist/missing_tool.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/scene/clock.h"
#include "services/events.h"
#include "story/quests_manager.h"

namespace morvane {
namespace {

constexpr int kUnscrewHint = 42;
constexpr int kCutHint = 43;

}  // namespace

void ElecticBoxDoor::PickUpItem() {
  if (!OwnsDevice(RequirdItemnumber)) return AskForTool();
  isBank ? OPenTheDoor() : ShowLock();
}

void ElecticBoxDoor::ShowLock() {
  Level().ShowInstruction(RequirdItemnumber == devices::kScrewDriver ? kUnscrewHint : kCutHint);
  SecrewDriver->SetActive(true);
  const Handle<ElecticBoxDoor> box = this;
  OpenLockView(
      *Owner().FindInChildren<Camera>(), [box] { box->StartOpenDoor(); },
      [box] { box->EndOpenDoor(); });
}

void ElecticBoxDoor::AskForTool() const {
  const ReferanceManager& refs = Refs();
  const bool isJewellery = Owner().Parent()->Name() == "electric_j";
  events::Send(isJewellery ? "GP_JewelleryShop_Tool_Needed" : "GP_Supermarket_Tool_Needed");
  ShowMissingToolWithAds(isBank        ? *refs.glovesWireCutterRequidPannel
                         : ElecticDoor ? *refs.ScrewDriverRequidPannel
                                       : *refs.WireCutterRequidPannel);
}

void ElecticBoxDoor::StartOpenDoor() {
  // A second call during the work must not push the finishing time back.
  if (std::exchange(isUnlocking, true)) return;
  Refs().OpenLockSound->Play();
  Owner().Child(0).Get<Animator>().SetBool("Open", true);
  StartUnlocktime = Clock::Get().Time() + UnLockTime;
}

// Also runs when the work is done, even at the bank, where PickUpItem opens no lock view; so that
// box too needs a Camera below it, a SecrewDriver and the Animator on child 0.
void ElecticBoxDoor::EndOpenDoor() {
  isUnlocking = false;
  Refs().OpenLockSound->Stop();
  Owner().Child(0).Get<Animator>().SetBool("Open", false);
  SecrewDriver->SetActive(false);
  CloseLockView(*Owner().FindInChildren<Camera>());
  Level().hileInstrucetionpanel();
}

void ElecticBoxDoor::OnFrame() {
  if (!isUnlocking) return;
  const auto secondsLeft = static_cast<float>(StartUnlocktime - Clock::Get().Time());
  // With 3 of 4 seconds left, the progress is 1 - 3 / 4 = 0.25. OPenTheDoor runs once, since its
  // EndOpenDoor clears isUnlocking.
  secondsLeft > 0 ? ShowLockProgress(1 - secondsLeft / UnLockTime) : OPenTheDoor();
}

void ElecticBoxDoor::OPenTheDoor() {
  isDoorOpen = true;
  EndOpenDoor();
  Owner().Get<BoxCollider>().SetEnabled(false);
  if (ElecticDoor) {
    Owner().Get<Animator>().SetEnabled(true);
    Owner().Get<AudioSource>().Play();
    WireCollider->Get<BoxCollider>().SetEnabled(true);
  } else {
    Owner().Get<CutTheWires>().OffAllDevices();
    Owner().SetActive(false);
  }
}

void CutTheWires::OffAllDevices() {
  for (const Handle<Object> camera : cameras) {
    // A camera that the beam has already crashed ignores this call.
    camera->FindInChildren<DestroyCCtvCam>(Inactive::Include)->CrashCam();
  }
  for (const Handle<Object> glass : Glasses) {
    if (auto* alarm = glass->Find<PoliceCallForSupperMarkeet>()) alarm->Destroy();
  }
  if (BMFColider) BMFColider->Owner().Destroy();
  isSecurityDisable = true;
  Refs().btnClickSound->PlayOneShot(LoadSound("zap"));
  Level().ShowInstruction(Instruction);
  // Boxes that are neither stop here; if both flags were set, the supermarket's task would be the
  // one reported.
  if (!isSuperMarket && !isBank) return;
  QuestsManager::IfPresent(&QuestsManager::CheckSpecificTaskQuest,
                           isSuperMarket ? tasks::kSupermarketPowerCut : tasks::kBankPowerCut);
}

}  // namespace morvane
