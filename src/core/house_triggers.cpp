/*
 * Turns the player's contacts with trigger zones into changes of the level's state. The large zone
 * asks the level to create a house's interior when he comes near and to delete it some time after
 * he has gone. The inner zone reports that he is inside, readies the police for that place and has
 * the loot restocked. It does so through flags on the level, one of which the per-frame floor
 * check reads to know whether there are floors to tell apart.
 */
#include "core/house_triggers.h"

#include "core/level_manager.h"
#include "core/referance_manager.h"
#include "core/tags.h"
#include "loot/house_item_information.h"
#include "loot/house_item_scan.h"
#include "loot/steal_manager.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "story/thief_kidnap_cut_scene.h"

namespace morvane {
namespace {

constexpr float kBottomOfTheWorld = -32;

bool IsAtHouseForSale(const Object& zone) {
  return zone.Parent() && zone.Parent()->HasTag(tags::kForSaleSign);
}

}  // namespace

void PlayerDetectionHouseToggle::OnEnable() {
  // This event runs the same check as the timed call, so an interior in whose zone he stands
  // survives it.
  Level().NewHouseGenrate.Add(*this, [this](Object&) { SendDestroyRequest(); });
}

void PlayerDetectionHouseToggle::OnDisable() {
  Level().NewHouseGenrate.Remove(*this);
}

void PlayerDetectionHouseToggle::OnTriggerEnter(Collider& other) {
  if (!IsPlayer(other)) return;
  isPlayerInRange = true;
  if (!isHouseCreated) Level().CreateHouse(*this);
}

void PlayerDetectionHouseToggle::OnTriggerExit(Collider& other) {
  constexpr float kKeptFor = 5;
  if (!IsPlayer(other)) return;
  isPlayerInRange = false;
  // Leaving again restarts the five seconds. Coming back does not cancel the call: if he leaves at
  // 0 and returns at 3, the call at 5 finds isPlayerInRange set and keeps the house.
  CancelCalls("SendDestroyRequest");
  CallLater("SendDestroyRequest", kKeptFor, [this] { SendDestroyRequest(); });
}

void PlayerDetectionHouseToggle::SendDestroyRequest() {
  if (!isPlayerInRange && isHouseCreated) Level().DeleteHouse(houseNumber, isHouseCreated);
}

void PlayerInHouse::OnStart() {
  toggle_ = Owner().FindInParents<PlayerDetectionHouseToggle>();
  canUseForHouseIndex = toggle_ && !onlyInstructionCheck;
  // Without a toggle there is no house number to convert, so index keeps its 0 and must not be
  // used. Enter reports kNowhere instead.
  if (!canUseForHouseIndex) return;
  index = Level().ConvertHouseNumberToIndex(toggle_->houseNumber);
  Refs().houseRestoreData.at(index).TimersessionForRestore = 1;
}

void PlayerInHouse::OnTriggerStay(Collider& other) {
  isTouched_ |= IsPlayer(other);
}

// Contacts only set isTouched_, and each fixed step takes and clears it. Walking from one room's
// trigger into the next keeps it set, so Enter and Leave run only when the answer changes.
void PlayerInHouse::OnFixedStep() {
  const bool isInside = std::exchange(isTouched_, false);
  if (std::exchange(isPlayerInside_, isInside) == isInside) return;
  isInside ? Enter() : Leave();
}

void PlayerInHouse::Enter() {
  LevelManager& level = Level();
  Refs().policeCarDestination->SetPosition(policeCarPos);
  // An officer who is already at work here is not put back on the street.
  if (!Refs().policeMan->IsActive()) Refs().policeMan->SetPosition(policeCarPos);
  level.PlayerInHouseNumber = houseNumberForPolice;
  level.playerCurrentHouseIndex = canUseForHouseIndex ? index : kNowhere;
  level.isplayerInHouse = true;
  if (houseNumberForPolice == kBankHouseNumber) level.isplayerInBank = true;
  level.ShowStreetLife(false);
  level.isPlaceLocked(mapInfo, true);

  if (!canUseForHouseIndex) return;
  Refs().houseIsKnownActial.at(index) = 1;
  HouseItemScan::IfPresent(&HouseItemScan::ShowScanExpensiveItemBtn);
  if (WorkAsHouseRestore) RestockIfDue();
}

// Reads toggle_ and index, so it needs a place for which canUseForHouseIndex is true. Enter checks
// that first.
void PlayerInHouse::RestockIfDue() {
  if (isHouseRestored) return;
  Loot().RestoreHouse(toggle_->houseNumber, index, isHouseRestored, sessionIsActiveForRestore);
}

void PlayerInHouse::Leave() {
  LevelManager& level = Level();
  if (houseNumberForPolice == kBankHouseNumber) level.isplayerInBank = false;
  level.isplayerInHouse = false;
  Refs().policeLight->SetActive(false);
  HouseItemScan::IfPresent(&HouseItemScan::HideScanExpensiveItemBtn);
  // While either tutorial runs, the street stays hidden, as Enter left it.
  if (!level.isTotorialAisRuuning && !level.isTotorialBisRuuning) level.ShowStreetLife(true);
  Refs().thiefKidnapCutScene->CheckForDimonds();
}

void PlayerPositionStter::OnFrame() {
  const float currentYPos = Owner().Parent()->Position().y;
  if (currentYPos < kBottomOfTheWorld) return SetPos();
  if (!Level().isplayerInHouse) return;
  const FloorDivision* floors = HouseItemInformation::Instance()->CurrentDivision();
  if (!floors) return;
  // With the divider at 3, a player at 1 is on the ground floor and one at 4 is not.
  Level().isPlayerStandOnGroundFloor = floors->floorDivider->Position().y > currentYPos;
}

// The sphere is cast from this child and not from the player, so the child has to be above the
// ground to find it. Ground at 2 puts him at 3. When nothing is hit he is left alone, and the next
// frame tries again while he is still too low.
void PlayerPositionStter::SetPos() {
  constexpr float kProbeRadius = 0.5f;
  constexpr float kProbeLength = 110;
  const Ray down{Owner().Position(), -Owner().Up()};
  const auto ground =
      Physics::Get().SphereCast(down, kProbeRadius, kProbeLength, {.layers = layerMask});
  if (!ground) return;
  Object& player = *Owner().Parent();
  player.SetPosition(Flat(player.Position()) + kUp * (ground->point.y + 1));
}

void showInstructionPHouse::OnTriggerEnter(Collider& other) {
  if (!IsPlayer(other)) return;
  if (IsAtHouseForSale(Owner()) && Level().isPlayerInCar) Level().ShowBuyHouseBtn(true);
  Level().ShowInstruction(instruction);
}

void showInstructionPHouse::OnTriggerExit(Collider& other) {
  if (IsPlayer(other) && IsAtHouseForSale(Owner())) Level().ShowBuyHouseBtn(false);
}

}  // namespace morvane
