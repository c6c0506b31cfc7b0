/*
 * Passes the player's use of a trunk or of the dropped storage box on to the loot and level
 * managers.
 */
#include "loot/loot_places.h"

#include "core/level_manager.h"
#include "core/tags.h"
#include "loot/steal_manager.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace morvane {

void PlaceItemInCar::PickUpItem() {
  Loot().DropAndPlaceItemInCar(trunkNumer);
}

void DropAbleBox::PickUpItem() {
  Level().dropBoxCheck = Loot().isShownItemPlaceEmpty;
  Level().pickBox(/*isCallfromBlackMarkeet=*/false);
  // The dropped box disappears only if the pick-up really put it in the player's hands.
  if (Loot().isPlayerHoldCarBox) Owner().SetActive(false);
}

void DropAbleBox::OnCollisionEnter(const Collision& collision) {
  if (collision.object.HasTag(tags::kGround)) Owner().Get<Rigidbody>().SetKinematic(true);
}

}  // namespace morvane
