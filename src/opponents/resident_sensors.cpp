#include "opponents/resident_sensors.h"

#include "core/tags.h"
#include "loot/door.h"
#include "opponents/enemy_ai.h"
#include "platform/navigation/nav_agent.h"
#include "platform/scene/object.h"

namespace morvane {
namespace {

EnemyAi& ResidentOf(const Component& sensor) {
  return sensor.Owner().Parent()->Get<EnemyAi>();
}

void Report(const Component& sensor, bool& flag, bool value) {
  flag = value;
  ResidentOf(sensor).ChangeState();
}

Door* RoomDoorOf(const Collider& collider) {
  Door* door = collider.Owner().Find<Door>();
  return door && door->doorTyp == DoorType::HomeDoor ? door : nullptr;
}

}  // namespace

void PlayerInView::SightChanged(bool isSeen) {
  Report(*this, isPlayerInView, isSeen);
}

void PlayerInChaseRange::SetColliders(bool isAlert) {
  if (alertZone->IsEnabled() == isAlert) return;
  alertZone->SetEnabled(isAlert);
  restingZone->SetEnabled(!isAlert);
  // A zone that is switched off reports no exit; the smaller one will say if he is still there.
  isPlayerInChaseRange &= isAlert;
}

void PlayerInChaseRange::OnTriggerEnter(Collider& other) {
  if (IsPlayer(other)) Report(*this, isPlayerInChaseRange, true);
}

void PlayerInChaseRange::OnTriggerExit(Collider& other) {
  if (IsPlayer(other)) Report(*this, isPlayerInChaseRange, false);
}

void PlayerInAttackRange::OnTriggerEnter(Collider& other) {
  if (IsPlayer(other)) Report(*this, isPlayerInAttackRange, true);
}

void PlayerInAttackRange::OnTriggerExit(Collider& other) {
  if (IsPlayer(other)) Report(*this, isPlayerInAttackRange, false);
}

void NpcDetector::OnTriggerEnter(Collider& other) {
  EnemyAi& resident = ResidentOf(*this);
  const EnemyAi* met = other.Owner().Find<EnemyAi>();
  if (met && met != &resident) resident.isAgressive = true;
}

// A door that is still swinging takes no push, so he keeps pushing.
void Triggers::OnTriggerStay(Collider& other) {
  const bool isOnTheMove = ResidentOf(*this).nav->velocity != Vec3(0);
  Door* door = isOnTheMove ? RoomDoorOf(other) : nullptr;
  if (door) door->OpenDoor(true);
}

void Triggers::OnTriggerExit(Collider& other) {
  Door* door = RoomDoorOf(other);
  // The leaf also leaves the trigger by swinging open before him.
  if (!door || door->playDoorAnimation) return;
  if (ResidentOf(*this).currentState == EnemyAi::State::GoingForIdel) door->OpenDoor(false);
}

}  // namespace morvane
