/*
 * Turns trigger contacts into hints, buttons and flags for the tutorials. The handlers first ask
 * whether the collider is the player's, which a car also is while he drives it, and several then
 * ask whether he is in the car or on foot. Stay handlers are called repeatedly, so their work is
 * either guarded by a flag or an active button, or harmless to repeat.
 */
#include "story/tutorials/tutorial_zones.h"

#include "core/effects/highlights.h"
#include "core/effects/tweeners.h"
#include "core/level_manager.h"
#include "core/referance_manager.h"
#include "core/tags.h"
#include "platform/kits/first_person/first_person_player.h"
#include "platform/kits/vehicle/vehicle_controller.h"
#include "platform/physics/collider.h"
#include "services/events.h"
#include "story/tutorials/totorial_control.h"
#include "story/tutorials/ui_tutorial_controler.h"
#include "vehicles/navigation_manager.h"

namespace morvane {
namespace {

constexpr int kDriveToPawnShopHint = 107;
constexpr int kSellLaptopHint = 108;
constexpr int kArrivedHint = 112;
constexpr int kBuyCrowbarHint = 116;

// Searches from the root, because the collider may belong to a part below the object that has the
// controller.
bool IsOfCar(const Collider& collider) {
  return collider.Owner().Root().Find<VehicleController>();
}

void OfferCarExit(bool isOffered) {
  Refs().CarOutButton->SetActive(isOffered);
  Refs().CarOutButton->Get<ScaleBtnEffect>().SetEnabled(isOffered);
}

}  // namespace

void showInstruction::OnTriggerEnter(Collider& other) {
  // One who has just stepped out of his car is not to be told to get out of it.
  const bool isOutAlready = !Level().isPlayerInCar && Tutorial().step < TotorialControl::kUnloadTv;
  if (IsPlayer(other) && !isOutAlready) Level().ShowInstruction(instructionCount);
}

// Works on stay as well as on entry, so the button is also offered if he becomes a driver while
// already inside.
void showInstruction::OnTriggerStay(Collider& other) {
  if (IsPlayer(other) && Level().isPlayerInCar && !onlyInstructionShow) ShowButton();
}

void showInstruction::OnTriggerExit(Collider& other) {
  if (IsPlayer(other) && !onlyInstructionShow) HideButton();
}

void showInstruction::ShowButton() {
  // The button's own state is the guard: once it is shown, further stay calls end here.
  if (Refs().CarOutButton->IsActive() || !Tutorial().isTotorialRunning) return;
  // The hint number is compared first, so only the arrival zone uses up _once. Leaving and driving
  // in again offers the button anew but does not send the event twice.
  if (instructionCount == kArrivedHint && !std::exchange(_once, true)) {
    events::Send("T_Reach_Destination");
    Tutorial().carTrunkToHighLight->SetTag(kUntagged);
  }
  OfferCarExit(true);
  checker = true;
  Level().ShowInstruction(instructionCount);
  NavigationManager::Instance()->RemoveDestinationPath();
}

void showInstruction::HideButton() {
  if (!Refs().CarOutButton->IsActive() || !Tutorial().isTotorialRunning) return;
  OfferCarExit(false);
  checker = false;
  Level().ShowInstruction(kDriveToPawnShopHint);
}

void PawnShoptReachCollider::OnTriggerStay(Collider& other) {
  // The exchange must come last: a car driving through is turned away before it, and the hint is
  // kept for his arrival on foot.
  if (!IsPlayer(other) || Level().isPlayerInCar || std::exchange(checker, true)) return;
  Level().ShowInstruction(kSellLaptopHint);
  rectAngerParent->SetActive(false);
}

void ColiderOnParticle::OnTriggerEnter(Collider& other) {
  // The collider's own object must carry the FirstPersonPlayer, so a driven car does not put the
  // marker out.
  if (!IsPlayer(other) || !other.Owner().Find<FirstPersonPlayer>()) return;
  if (!std::exchange(checker, true) && Owner().Name() == "ParticleAtPawn") {
    Level().ShowInstruction(kSellLaptopHint);
  }
  Owner().SetActive(false);
}

void TutorialParticlesAtDoor::OnTriggerEnter(Collider& other) {
  if (!IsPlayer(other)) return;
  const TotorialControl& tutorial = Tutorial();
  AnimateOutline::RemoveFrom(*tutorial.HouseDoor);
  if (tutorial.uiTutorialScript) tutorial.uiTutorialScript->MoveTutorial->SetActive(false);
  Owner().SetActive(false);
}

// A car becomes the player when he gets in, without entering anew.
void PlayerDetector::OnTriggerStay(Collider& other) {
  if (!IsPlayer(other)) return;
  isPlayerReach = true;
  // Or-ed, so that a contact of the player on foot does not clear what the car has set.
  PlayerInCarNadReach |= IsOfCar(other);
}

void PlayerDetector::OnTriggerExit(Collider& other) {
  if (!IsPlayer(other)) return;
  isPlayerReach = false;
  // Walking out leaves this flag set, since the car he parked is still inside.
  if (IsOfCar(other)) PlayerInCarNadReach = false;
  if (!Level().isPlayerInCar) Level().ShowInstruction(kBuyCrowbarHint);
}

}  // namespace morvane
