/*
 * Makes a pick-up fall, come to rest, spin and finally go, either taken or after its time. It acts
 * on the parent when it destroys itself, so the parent must be the whole pick-up and must exist.
 */
#include "opponents/pick_money.h"

#include "core/effects/highlights.h"
#include "core/level_manager.h"
#include "core/referance_manager.h"
#include "core/tags.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/clock.h"
#include "services/events.h"

namespace morvane {

void PickMoney::OnStart() {
  if (!isJustRotate) CallLater("Destroy", destoryTime, [this] { Owner().Parent()->Destroy(); });
}

void PickMoney::OnFrame() {
  // Turning a body that is still falling would hold it up.
  const Rigidbody* body = Owner().Find<Rigidbody>();
  // A pick-up without a body spins from the start; one with a body begins when touching the ground
  // makes it kinematic.
  if (body && !body->IsKinematic()) return;
  Owner().SetLocalRotation(Owner().LocalRotation() * FromYaw(rotationSpeed * Clock::Get().Delta()));
}

void PickMoney::OnCollisionEnter(const Collision& collision) {
  if (collision.object.HasTag(tags::kGround)) Owner().Get<Rigidbody>().SetKinematic(true);
}

// The kinds are separate flags, not a choice of one: a key not marked `isJustRotate` would pay its
// `moneyAmount` too. The card's glow sits on a parent and is removed on its own.
void PickMoney::PickUpItem() {
  LevelManager& level = Level();
  if (!isJustRotate) level.AddCash(moneyAmount);
  if (isKey) {
    level.isPlayerPickedKey = true;
    events::Send("GP_Bank_Key_Picked");
  }
  if (isManagerCard) {
    level.isPlayerPickedmanagerCard = true;
    Refs().bankManagerCardInHands->SetActive(true);
    events::Send("GP_Bank_ManagerCard_Picked");
    if (auto* glow = Owner().FindInParents<AnimateOutline>()) glow->Destroy();
  }
  Owner().Parent()->Destroy();
}

}  // namespace morvane
