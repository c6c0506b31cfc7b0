/*
 * Watches where the player and his loot are around the pawn shop and shows the matching buttons
 * and hints. The shop's area keeps the level's inside flag, the counter chooses between offers for
 * bag and hands, and the desk offers to buy a large thing laid on it. The selling itself is left
 * to Loot().
 */
#include "loot/pawn_shop.h"

#include <algorithm>

#include "core/level_manager.h"
#include "core/referance_manager.h"
#include "core/tags.h"
#include "loot/house_item_scan.h"
#include "loot/steal_manager.h"
#include "loot/stealable_item.h"
#include "platform/physics/collider.h"
#include "platform/ui/control.h"

namespace morvane {
namespace {

constexpr int kLeftOtherPlace = 1;
constexpr int kLeftPawnShop = 2;

// The first case that applies wins: something in the hands, then no bag, then loot left in a bag,
// the box or the current car's trunk. With empty hands, a bag and one thing in the box, the answer
// is 70; with nothing left it is 64.
int HintOnLeavingShop() {
  constexpr int kSeeMapHint = 64;
  constexpr int kSellTheRestHint = 70;
  constexpr int kSellHeldItemHint = 71;
  constexpr int kPickBagHint = 101;
  const StealManager& loot = Loot();
  if (!loot.isShownItemPlaceEmpty) return kSellHeldItemHint;
  if (!loot.isPlayerHaveBag) return kPickBagHint;
  return loot.isStealanyThing(Level().Currentcarnumber) ? kSellTheRestHint : kSeeMapHint;
}

void SetInShop(bool isInside) {
  Level().isPlayerInPawnShop = isInside;
  if (Level().PawnShopCircleEffect) Level().PawnShopCircleEffect->SetActive(isInside);
}

// The icon for dropping at once gives way while the hands' offer is shown, and comes back with any
// other call, also when both offers are hidden.
void ShowOffers(bool forBag, bool forHands) {
  Refs().BagItemsPawn->SetActive(forBag);
  Refs().ShowableItemsDropPawn->SetActive(forHands);
  Refs().ShowableItemsDropPawn1->SetActive(forHands);
  Level().showDropImidiateIcon = !forHands;
}

}  // namespace

void GenrateFirebaseEvent::OnTriggerEnter(Collider& other) {
  if (!IsPlayer(other)) return;
  Level().SendEvent(EventNum);
  if (EventNum == kPawnShop) SetInShop(true);
}

void GenrateFirebaseEvent::OnTriggerExit(Collider& other) {
  if (!IsPlayer(other)) return;
  LevelManager& level = Level();
  HouseItemScan::IfPresent(&HouseItemScan::HideScanExpensiveItemBtn);
  level.lastAction = EventNum == kPawnShop ? kLeftPawnShop : kLeftOtherPlace;
  // Whatever follows concerns the pawn shop alone; other places only record the last action.
  if (EventNum != kPawnShop) return;
  SetInShop(false);
  level.CallPlayerOutFromPawnShop();
  level.checkCanshowSave();
  level.ShowInstruction(HintOnLeavingShop());
}

void PawnShop::ShowBagItemsForSale() {
  Loot().OnSaleBtnClickPawnShop();
}

void PawnShop::DropShowableIteminDesk() {
  Loot().PlaceShowAbleItemInPawnShop();
}

void PawnShop::OnTriggerEnter(Collider& other) {
  if (IsPlayer(other)) isPlayerReach = true;
}

void PawnShop::OnTriggerExit(Collider& other) {
  if (!IsPlayer(other)) return;
  isPlayerReach = false;
  // OnFrame stops updating once the player is gone, so the offers must be hidden here.
  ShowOffers(false, false);
}

void PawnShop::OnFrame() {
  if (!isPlayerReach) return;
  const StealManager& loot = Loot();
  // A large thing in the hands takes precedence: the bag's offer waits until it is put down, so
  // the two are not shown together.
  const bool holdsLargeItem = loot.ItemsInShowableItemBag() > 0;
  const bool hasSmallItems =
      loot.ItemsInBage() > 0 || (loot.isPlayerHoldCarBox && loot.TotalItemsInCarBox() > 0);
  ShowOffers(hasSmallItems && !holdsLargeItem, holdsLargeItem);
}

void PawnshopToutorialCheckPoint::OnTriggerEnter(Collider& other) {
  if (IsPlayer(other)) Level().isPlayerNearPawnShop = true;
}

void PawnshopToutorialCheckPoint::OnTriggerExit(Collider& other) {
  if (IsPlayer(other)) Level().isPlayerNearPawnShop = false;
}

void Detection::OnTriggerEnter(Collider& other) {
  auto* item = other.Owner().Find<StealableItem>();
  // Ignores everything but large things that have been stolen.
  if (!item || !item->isShowable || !item->isItemStole) return;
  Event<>& clicked = Refs().buyBtnForTable->Get<Button>().clicked;
  // The button is shared, so the action for the last thing on the desk has to go first.
  clicked.Clear();
  // Captures the kind by value, because the thing may be destroyed before the button is tapped.
  clicked.Add([kind = item->key] { Loot().ShowItemInfo(kind, /*isBag=*/true); });
  Loot().ThingPlacedOnTable(*item);
}

// What is sold is destroyed and never leaves, so the button hides unless it keeps being shown.
void Detection::OnTriggerStay(Collider& other) {
  constexpr float kLingersFor = 0.5f;
  if (!other.Owner().Find<StealableItem>()) return;
  Refs().buyBtnForTable->SetActive(Level().isPlayerInPawnShop);
  // canSendReq is false while a hide is pending. Each contact cancels that hide and starts
  // another, so the button goes half a second after the last contact.
  if (!canSendReq) CancelCalls("HideSellbtn");
  canSendReq = false;
  CallLater("HideSellbtn", kLingersFor, [this] { HideSellbtn(); });
}

void Detection::OnTriggerExit(Collider& other) {
  if (other.Owner().Find<StealableItem>()) HideSellbtn();
}

void Detection::HideSellbtn() {
  Refs().buyBtnForTable->SetActive(false);
  canSendReq = true;
}

bool ShowbaleItemInfo::isShowableItem(int key) const {
  return std::ranges::count(orientation, key, &StealableItemOrientation::key) > 0;
}

// A kind without an entry gets the default pose: at the parent's origin, unturned, at scale 1.
void ShowbaleItemInfo::Setorientation(int key, Object& go) const {
  const auto entry = std::ranges::find(orientation, key, &StealableItemOrientation::key);
  const ItemOrientation pose = entry == orientation.end() ? ItemOrientation{} : entry->orientation;
  go.SetLocalPosition(pose.position);
  go.SetLocalEuler(pose.roataton);
  go.SetLocalScale(pose.scale);
}

}  // namespace morvane
