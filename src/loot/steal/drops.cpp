/*
 * Moves loot out of the player's hands or bag, onto the ground or into a car trunk. Ground drops
 * take the newest item from its container and pass it to DropToGround, which places it and lets
 * Release hand it to physics. Trunk drops go through LayInTrunk, which parents the item to the car
 * and keeps it kinematic. Loading reuses LayInTrunk and the pawn shop desk reuses Release, so
 * neither touches the player's hands.
 */
#include <algorithm>

#include "core/layers.h"
#include "core/level_manager.h"
#include "core/referance_manager.h"
#include "loot/loot_places.h"
#include "loot/steal_manager.h"
#include "loot/stealable_item.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/blob_shadow.h"
#include "platform/scene/random.h"
#include "services/events.h"

namespace morvane {
namespace {

constexpr int kTrunkFullHint = 14;
constexpr int kNoDroppingHereHint = 24;

/// The first place in the row where nothing stands: he may have taken something from its middle.
float FreeSlotOf(const Object& trunk) {
  float slot = PlaceItemInCar::kFirstSlot;
  const auto standsThere = [&](const Object* thing) {
    const StealableItem* item = thing->Find<StealableItem>();
    // LayInTrunk sets z to carPosition.z plus the slot, so subtracting carPosition.z gives the
    // slot back. Less than half a pitch away counts as taken, which absorbs rounding: with a first
    // slot of 0 and a pitch of 1, things at 0 and 2 leave slot 1.
    return item && std::abs(thing->LocalPosition().z - item->carPosition.z - slot) <
                       PlaceItemInCar::kSlotPitch / 2;
  };
  while (std::ranges::any_of(trunk.Children(), standsThere)) slot += PlaceItemInCar::kSlotPitch;
  return slot;
}

}  // namespace

StealableItem* StealManager::HeldItem() const {
  const Item* stack = ShowableItemsBag.Find(shownItemKey);
  return stack ? stack->items.back().OrNull() : nullptr;
}

void StealManager::DropAndPlaceItemInCar(int trucnkNumber) {
  StealableItem* item = HeldItem();
  if (!item) return;
  // Compares the number of items, not their weight, and does so before anything moves, so a
  // refused item stays in hand. With a limit of 4 the fourth goes in and a fifth does not.
  if (itemsCarTrunk.at(trucnkNumber).Count() >= carTunkMaxWaight.at(trucnkNumber)) {
    Level().ShowInstruction(kTrunkFullHint);
    return events::Send("GP_CarTrunkFull");
  }
  ShowableItemsBag.Remove(*item);
  RemoveItemStealCount(*item);
  LayInTrunk(*item, trucnkNumber);
  // Has to follow LayInTrunk, which switches this collider off.
  item->Owner().Get<BoxCollider>().SetTrigger(true);
  item->Owner().Get<BoxCollider>().SetEnabled(true);
  SetHandsFull(false);
  Refs().DropItemSound->Play();
  if (trucnkNumber == kTruck) events::Send("GP_NewCarTrunkShifted");
}

void StealManager::LayInTrunk(StealableItem& item, int trunkNumber) {
  Object& trunk = *Refs().CarDikiTrunkForPaceItem.at(trunkNumber);
  if (!itemsCarTrunk.at(trunkNumber).Add(item)) return;
  // Measured before SetParent, or the item could be taken for one that already stands there.
  const float slot = FreeSlotOf(trunk);

  Object& object = item.Owner();
  object.Get<Rigidbody>().SetKinematic(true);
  object.Get<BoxCollider>().SetEnabled(false);
  object.Get<SphereCollider>().SetEnabled(true);
  object.SetParent(&trunk);
  object.SetLocalPosition(item.carPosition + kForward * slot);
  object.SetLocalEuler(item.carRotation);
  object.SetLocalScale(item.carScale);
  object.SetLayerOfTree(layers::kDefault);
  object.SetActive(true);
}

void StealManager::DropItemWithCrowbarbtn() {
  if (Level().isPlayerInPawnShop) return Level().ShowInstruction(kNoDroppingHereHint);
  StealableItem* item = ShowableItemsBag.TakeNewest(shownItemKey);
  if (!item) return;
  DropToGround(*item);
  SetHandsFull(false);
  shownItemKey = 0;
}

void StealManager::DropStoleItem(int key) {
  if (Level().isPlayerInPawnShop) return Level().ShowInstruction(kNoDroppingHereHint);
  StealableItem* item = CurrentBag().TakeNewest(key);
  if (!item) return;
  DropToGround(*item);
  SetMapIconPulse(false);
  CheckBagFilling();
  // Closes the viewer if it is open, then the list is rebuilt; a bag that is now empty hides the
  // panel and shows a hint instead.
  onBackBtnClick();
  onInventoryBtnClick();
}

void StealManager::DropToGround(StealableItem& item) {
  const ReferanceManager& refs = Refs();
  Object& object = item.Owner();
  object.SetParent(nullptr);
  object.SetLocalScale(item.currentScale);
  object.SetPose(refs.FPSplayer->Child(0).Position(), refs.FPSplayer->Rotation());
  Release(item);
  RemoveItemStealCount(item);
  (Random::Get().Chance(0.5f) ? refs.DropItemSound : refs.DropItemSound1)->Play();
}

void StealManager::Release(StealableItem& item) {
  Object& object = item.Owner();
  item.isDroppable = true;
  // It may come to rest on any side.
  object.Get<BlobShadow>().SetEnabled(false);
  object.SetLayerOfTree(layers::kDefault);
  object.Get<BoxCollider>().SetTrigger(false);
  object.Get<BoxCollider>().SetEnabled(true);
  object.SetActive(true);
  // Comes last, so that the body starts to fall only when its collider is solid.
  object.Get<Rigidbody>().SetKinematic(false);
}

}  // namespace morvane
