/*
 * Lets the player take an object: cash is paid out at once, large things go into the hands and the
 * rest into the bag. The last two check for room first and then share one path, which ends in
 * StealManager. Price and weight come from the item table at start, so the table must be filled by
 * then. Flags on the item follow it from being taken to landing after a drop, and delayed calls
 * end its outline and its rest on the ground.
 */
#include "loot/stealable_item.h"

#include <algorithm>

#include "core/effects/outlines.h"
#include "core/level_manager.h"
#include "core/referance_manager.h"
#include "core/tags.h"
#include "loot/house_item_information.h"
#include "loot/steal_manager.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace morvane {
namespace {

constexpr int kBagsFullHint = 23;
constexpr int kBoxInHandsHint = 29;

constexpr float kOutlineSeconds = 2;
constexpr float kTrunkCheckDelay = 2;
constexpr float kRestAfterLanding = 0.5f;

}  // namespace

bool IsTakenAtNaturalSize(int kind) {
  constexpr int kKinds[] = {9, 12, 13, 15, 80};
  return std::ranges::count(kKinds, kind) > 0;
}

void StealableItem::OnCreate() {
  currentScale = IsTakenAtNaturalSize(key) ? Vec3(1) : Owner().LocalScale();
}

void StealableItem::OnStart() {
  if (!isCash) {
    // A key outside the table throws here. The weight comes from the table even when the item
    // keeps its own price.
    const StealManager::ItemSpec& spec = Loot().itemSpecs.at(key);
    if (!isCustomPrice) price = spec.price;
    itemWaight = spec.weight;
  }
  Owner().Get<Rigidbody>().SetKinematic(!isDroppable);
  CallLater("CheckItemIsInPlayerDigi", kTrunkCheckDelay, [this] { CheckItemIsInPlayerDigi(); });
}

void StealableItem::PickUpItem() {
  // Cash goes first, so it needs neither a bag nor free hands. Without a bag a small thing stays
  // where it is, and the hint appears only if isBagFull says so.
  if (isCash) return TakeCash();
  if (isShowable) return TakeInHands();
  if (Loot().isPlayerHaveBag) return TakeIntoBag();
  if (Loot().isBagFull()) Level().ShowInstruction(kBagsFullHint);
}

void StealableItem::TakeCash() {
  // A second use before a Restock pays nothing.
  if (std::exchange(isCashPicked, true)) return;
  StealManager& loot = Loot();
  isItemStole = true;
  loot.callMoneyAnimationCorotine(price);
  loot.allSold.push_back(uniqueKey);
  loot.AddSoldItemInCouter(Owner().Get<Items>().counterIndex, /*isCash=*/true);
  Owner().SetActive(false);
}

void StealableItem::TakeInHands() {
  if (Loot().isPlayerHoldCarBox) return Level().ShowInstruction(kBoxInHandsHint);
  if (!Loot().isShownItemPlaceEmpty) return Loot().PlayAt(fullSound, Owner());
  Take();
}

void StealableItem::TakeIntoBag() {
  if (!Loot().HasRoomFor(itemWaight)) {
    Loot().PlayAt(fullSound, Owner());
    return Loot().ReportFullBag();
  }
  const Object& arms = *Refs().playerArms;
  if (arms.IsActiveInWorld()) arms.Get<Animator>().SetTrigger("Picking");
  Take();
}

void StealableItem::Take() {
  if (auto* glow = Owner().Find<AnimateGlow>()) glow->SetEnabled(false);
  OffOutLine();
  // With this cleared, a pending EnableRigidbody does nothing. isPicked, set below, arms
  // OnCollisionEnter for the next landing.
  isDroppable = false;
  isItemStole = isPicked = true;
  Loot().PlayAt(pickupSound, Owner());
  Loot().StealItem(*this, /*isItemStole=*/true);
  Refs().bagFillCountAnim->SetActive(true);
}

void StealableItem::Restock() {
  isItemStole = isCashPicked = false;
  Owner().SetActive(true);
}

Component* StealableItem::PrepareOutline() {
  auto* outline = Owner().Find<Outline>();
  MakeOutLineOff();
  return outline ? outline : &Owner().Add<Outline>();
}

void StealableItem::MakeOutLineOff() {
  // Calls made while a switch-off is pending do not put it off: an outline prepared at second 0
  // and again at second 1 goes out at second 2. OffOutLine sets the flag again.
  if (std::exchange(isShowOutLine, false)) {
    CallLater("OffOutLine", kOutlineSeconds, [this] { OffOutLine(); });
  }
}

void StealableItem::OffOutLine() {
  if (auto* outline = Owner().Find<Outline>()) outline->SetEnabled(false);
  isShowOutLine = true;
}

void StealableItem::HideArrow() {
  if (Owner().ChildCount() == 0) return;
  Object& last = *Owner().Children().back();
  if (last.Name().find("Arrow") != std::string::npos) last.SetActive(false);
}

void StealableItem::CheckItemIsInPlayerDigi() {
  const Object* parent = Owner().Parent();
  if (parent && parent->Name().find("Digi") != std::string::npos) HideArrow();
}

// A moment of stillness keeps what was dropped from bouncing away.
void StealableItem::OnCollisionEnter(const Collision& collision) {
  // isPicked is cleared at the first touch of the ground, so later bounces do not freeze it again.
  if (!isPicked || !collision.object.HasTag(tags::kGround)) return;
  isPicked = false;
  Owner().Get<Rigidbody>().SetKinematic(true);
  CallLater("EnableRigidbody", kRestAfterLanding, [this] { EnableRigidbody(); });
}

void StealableItem::EnableRigidbody() {
  // He may have picked it up again meanwhile.
  if (isDroppable) Owner().Get<Rigidbody>().SetKinematic(false);
}

}  // namespace morvane
