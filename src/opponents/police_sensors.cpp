/*
 * Passes contacts from trigger objects to the Pursuer on their direct parent: the player's entries
 * and exits become reports of view and attack range, while PerformPoliceTriggers forwards its
 * contacts unfiltered.
 */
#include "opponents/police_sensors.h"

#include "core/tags.h"
#include "opponents/police_car.h"
#include "platform/scene/object.h"

namespace morvane {
namespace {

Pursuer& CarOf(const Component& sensor) {
  return sensor.Owner().Parent()->Get<Pursuer>();
}

}  // namespace

void EnemyInformaer::OnTriggerEnter(Collider& other) {
  if (!IsPlayer(other)) return;
  // The range flag is set first, so PlayerInview already finds it true.
  CarOf(*this).PlayerInAttackRange();
  CarOf(*this).PlayerInview();
}

void EnemyInformaer::OnTriggerExit(Collider& other) {
  if (!IsPlayer(other)) return;
  CarOf(*this).PlayerOutFromAttackRange();
  // Sent even if the player is still inside the wider range.
  CarOf(*this).PlayerNotInview();
}

void PlayerInRage::OnTriggerEnter(Collider& other) {
  if (IsPlayer(other)) CarOf(*this).PlayerInview();
}

void PlayerInRage::OnTriggerExit(Collider& other) {
  if (IsPlayer(other)) CarOf(*this).PlayerNotInview();
}

void PerformPoliceTriggers::OnTriggerEnter(Collider& other) {
  CarOf(*this).OnTriggerEnter(other);
}

void PerformPoliceTriggers::OnCollisionEnter(const Collision& collision) {
  CarOf(*this).OnCollisionEnter(collision);
}

}  // namespace morvane
