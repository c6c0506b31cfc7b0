/*
 * Follows the bank robbery from the first hint to the burnt car. BnakSequrityStatus guides the
 * player in, and the opening of a locker makes it start the robbery and schedule the clerk and the
 * reinforcement. From then on it shows escape hints while he is outside. CheckForBankbanned
 * decides on each visit whether the bank is open or closed, and BlastSafePlace tracks whether the
 * car has reached its hiding place. They meet in the LevelManager's flags.
 */
#include "opponents/heist/bank_robbery.h"

#include <algorithm>

#include "core/house_triggers.h"
#include "core/level_manager.h"
#include "core/referance_manager.h"
#include "core/tags.h"
#include "loot/cupboards.h"
#include "loot/devices.h"
#include "loot/door.h"
#include "opponents/heist/bank_guards.h"
#include "opponents/heist/cameras.h"
#include "opponents/heist/power_box.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/scene/clock.h"
#include "platform/scene/random.h"
#include "services/events.h"
#include "story/quests_manager.h"
#include "vehicles/navigation_manager.h"

namespace morvane {
namespace {

constexpr int kGetKeyHint = 78;
constexpr int kUnlockDoorHint = 79;
constexpr int kHurryHint = 82;
constexpr int kGetInCarHint = 84;
constexpr int kGoToSafePlaceHint = 85;
constexpr int kBurnCarHint = 86;
constexpr int kCrashCamerasHint = 87;
constexpr int kCutPowerHint = 88;
constexpr int kRepaintHint = 92;
constexpr int kBuyToolsHint = 95;
constexpr int kGetOutHint = 114;

bool IsDown(Handle<Object> guard) {
  return guard->Get<BankGurd>().isDie;
}

bool IsCrashed(Handle<Object> camera) {
  return camera->FindInChildren<DestroyCCtvCam>(Inactive::Include)->isCamCrashed;
}

int EscapeHint() {
  const LevelManager& level = Level();
  // At the safe place, a player in the car is told to get out and one on foot to burn it.
  // Elsewhere, one on foot is sent to the car, and a driver gets either of two hints at even odds.
  if (level.isPlayerCarAtSafePlace) return level.isPlayerInCar ? kGetOutHint : kBurnCarHint;
  if (!level.isPlayerInCar) return kGetInCarHint;
  return Random::Get().Chance(0.5f) ? kRepaintHint : kGoToSafePlaceHint;
}

}  // namespace

void BnakSequrityStatus::DealKey() {
  // Each guard who dies calls this, but only the first call draws, so there is a single bearer. He
  // may be a guard who is still alive.
  if (std::exchange(isKeyDealt_, true)) return;
  Random::Get().Pick(bankOuterGurd)->Get<BankGurd>().haskey = true;
}

void BnakSequrityStatus::OnTriggerEnter(Collider& other) {
  LevelManager& level = Level();
  if (!IsPlayer(other) || level.isBankRobberyStart) return;
  if (!std::ranges::all_of(level.requidDevices, OwnsDevice)) {
    return level.ShowInstruction(kBuyToolsHint);
  }
  if (std::ranges::all_of(Cameras, IsCrashed)) {
    QuestsManager::IfPresent(&QuestsManager::CheckSpecificTaskQuest, tasks::kBankCamerasDisabled);
  }
  level.ShowInstruction(NextStepHint());
}

int BnakSequrityStatus::NextStepHint() const {
  // The order is that of the work: guards, cameras, power, door. With the guards down and one
  // camera still working, the hint is 87, whatever the state of the power.
  if (!std::ranges::all_of(bankOuterGurd, IsDown)) return kGetKeyHint;
  if (!std::ranges::all_of(Cameras, IsCrashed)) return kCrashCamerasHint;
  return wireFromSecurity->Get<CutTheWires>().isSecurityDisable ? kUnlockDoorHint : kCutPowerHint;
}

void BnakSequrityStatus::GurdKilled() {
  // The dead are in the list too; killPlayer ignores them.
  for (const Handle<Object> guard : bankOuterGurd) guard->Get<BankGurd>().killPlayer();
}

void BnakSequrityStatus::Checkkey() {
  constexpr float kAboveBody = 2;
  // Nothing is dropped while the player has the key or one already lies in the world. If the
  // bearer is alive, nothing happens either, and the player has to kill him first.
  if (Level().isPlayerPickedKey || key) return;
  for (const Handle<Object> object : bankOuterGurd) {
    const auto& guard = object->Get<BankGurd>();
    if (guard.isDie && guard.haskey) guard.DropKey(object->Position() + kUp * kAboveBody);
  }
}

void BnakSequrityStatus::LokerIsOpen(LockerOpenCaller& cal) {
  // The time that the hint promises. His walk to the button then leaves time to get out.
  constexpr float kClerkDelay = 40;
  constexpr int kSoonestHelp = 30;
  constexpr int kLatestHelp = 79;
  LevelManager& level = Level();
  // Without the key this returns before the caller is destroyed, so it asks again on the next
  // frame. Once the robbery has begun, the flag turns away the callers on other compartments.
  if (isOpenLockerCalled || !level.isPlayerPickedKey) return;
  isOpenLockerCalled = true;
  level.isBankRobberyStart = true;
  level.bankRobberyStartTime = Clock::Get().Time();
  level.ShowInstruction(kHurryHint);
  CallLater("SendClerk", kClerkDelay, [this] { clerk->SetActive(true); });
  const auto delay = static_cast<float>(Random::Get().Int(kSoonestHelp, kLatestHelp + 1));
  CallLater("SendReinforcement", delay, [this] { SendReinforcement(); });
  cal.Destroy();
}

void BnakSequrityStatus::SendReinforcement() {
  // The newcomer replaces the second outer guard, so the list must hold at least two. Hiding that
  // guard also ends his subscription to InformBankGurd.
  GurdForSend.front()->SetActive(true);
  bankOuterGurd.at(1)->SetActive(false);
}

void BnakSequrityStatus::OnAfterFrame() {
  LevelManager& level = Level();
  if (!level.isBankRobberyStart || level.isplayerInBank) return;
  // Waiting for the panel to close lets each hint be read, and brings up a fresh one as long as he
  // stays outside.
  if (!Refs().InstructionPannel->IsActive()) level.ShowInstruction(EscapeHint());
}

void LockerOpenCaller::OnEnable() {
  door = Owner().Get<Compartment>();
}

void LockerOpenCaller::OnFrame() {
  if (door->isOpen) BnakSequrityStatus::Instance()->LokerIsOpen(*this);
}

void CheckForBankbanned::OnStart() {
  pih = Owner().Child(0).Get<PlayerInHouse>();
  Show(Look::Away);
}

void CheckForBankbanned::OnTriggerEnter(Collider& other) {
  if (!IsPlayer(other)) return;
  Level().isPlayerInBankRange = true;
  pih->RestockIfDue();
  const bool isClosed = IsClosed();
  // Once a visit has found the bank open, the flag stays set, and from then on IsClosed goes by
  // time and not by the items gone.
  useTime |= !isClosed;
  Show(isClosed ? Look::Closed : Look::Open);
}

void CheckForBankbanned::OnTriggerExit(Collider& other) {
  if (!IsPlayer(other)) return;
  // Latched only on leaving, so the bank can't close round a player who has not yet left it since
  // the robbery began.
  isAffterBankRobberyStart |= Level().isBankRobberyStart;
  Show(Look::Away);
  Level().isPlayerInBankRange = false;
}

bool CheckForBankbanned::IsClosed() const {
  constexpr int kClosesAtItemsGone = 35;
  constexpr double kClosesAfterSeconds = 100;
  if (useTime) {
    // If a robbery starts at 500 and the player leaves at 560, a return at 590 finds the bank open
    // and one at 601 finds it closed.
    return isAffterBankRobberyStart &&
           Clock::Get().Time() > Level().bankRobberyStartTime + kClosesAfterSeconds;
  }
  const int bank = Level().ConvertHouseNumberToIndex(kBankHouseNumber);
  // The two counts are added: 20 and 15 close the bank, 20 and 14 do not.
  return Refs().totalSoldItemsFromHouse.at(bank) + Refs().totalSteelItems.at(bank) >=
         kClosesAtItemsGone;
}

void CheckForBankbanned::Show(Look look) {
  const bool isOpen = look == Look::Open;
  Refs().bannedBank->SetActive(look == Look::Closed);
  for (const Handle<Object> item : offTems) item->SetActive(isOpen);
  for (const Handle<Object> camera : cameras) {
    // A crashed camera stays off even when the bank is open, so damage outlasts a walk out of
    // range.
    const bool works = isOpen && !IsCrashed(camera);
    camera->Get<DestroyCCtvCam>().SetEnabled(works);
    camera->Get<Animator>().SetEnabled(works);
  }
  for (const Handle<Collider> collider : offCollders) {
    // A lock that has been opened has none left.
    if (collider) collider->SetEnabled(isOpen);
  }
  // Only closing shuts the main doors; when the player merely walks away they stay as he left
  // them.
  if (look != Look::Closed) return;
  for (const Handle<Object> door : mainDoors) door->Get<Door>().OpenDoor(false);
}

void BlastSafePlace::OnTriggerEnter(Collider& other) {
  LevelManager& level = Level();
  if (!IsPlayer(other)) return;
  if (level.isPlayerInCar) {
    level.isPlayerCarAtSafePlace = true;
    particle_System->SetActive(false);
    NavigationManager::Instance()->RemoveDestinationPath();
    level.ShowInstruction(kGetOutHint);
    events::Send("GP_Bank_Entered_Underpass");
  } else if (level.isPlayerCarAtSafePlace) {
    level.ShowInstruction(kBurnCarHint);
  }
}

// Only a car counts: a player on foot would leave the flag set for his next robbery.
void BlastSafePlace::OnTriggerStay(Collider& other) {
  if (&other.Owner().Root() != Refs().FPSplayer.OrNull()) Level().isPlayerCarAtSafePlace = true;
}

void BlastSafePlace::OnTriggerExit(Collider& /*other*/) {
  // A player who walks out leaves the car behind, so the flag has to survive that for the hint to
  // burn it. Only driving out clears it and brings the marker back.
  if (!Level().isPlayerInCar) return;
  particle_System->SetActive(true);
  Level().isPlayerCarAtSafePlace = false;
}

}  // namespace morvane
