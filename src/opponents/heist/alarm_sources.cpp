/*
 * Turns the player's movements and actions into police calls and level flags. Trigger handlers
 * drop whatever is not the player, then pass a position to the LevelManager, which holds the state
 * that these classes share: the robbery, the running alarm and where the player is.
 */
#include "opponents/heist/alarm_sources.h"

#include "core/level_manager.h"
#include "core/referance_manager.h"
#include "core/tags.h"
#include "loot/house_item_scan.h"
#include "opponents/heist/bank_guards.h"
#include "opponents/player_access.h"
#include "services/events.h"

namespace morvane {

void PoliceCallForSupperMarkeet::RaiseOn(const Object& object) {
  if (auto* alarm = object.Find<PoliceCallForSupperMarkeet>()) alarm->SendPoliceCall();
}

void PoliceCallForSupperMarkeet::SendPoliceCall() {
  LevelManager& level = Level();
  const Vec3 position = Owner().Position();
  // The bank is tested first, so only the other alarms need a parent, whose name picks out the
  // jewellery shop. That shop's call takes no length, so time matters only to the bank and the
  // supermarket.
  if (isBank) return level.CallPoilceForBank(position, time);
  if (Owner().Parent()->Name() == kJewelleryGlass) return level.CallPoliceForJewLary(position);
  level.isPlayerSuspectForSuperMarkeet = true;
  level.SendPoliceCallForMarkeet(position, time);
}

void RingTheAlarm::PickUpItem() {
  Level().CallPoilceForBank(Owner().Position(), kAlarmSeconds);
}

void policeCaller::OnTriggerEnter(Collider& other) {
  if (!IsPlayer(other) || !isBnakLocker || !Level().isBankRobberyStart) return;
  Level().CallPoilceForBank(Owner().Position(), RingTheAlarm::kAlarmSeconds);
}

void policeCaller::OnTriggerExit(Collider& other) {
  // The locker zone reports on the way in, the grounds on the way out.
  if (!IsPlayer(other) || isBnakLocker) return;
  LevelManager& level = Level();
  if (level.isBankRobberyStart) {
    level.CallPoliceImidiatly(Owner().Position(), level.isPlayerInCar ? PoliceHouse::EscapeByCar
                                                                      : PoliceHouse::EscapeOnFoot);
  }
  Refs().camLigt->SetActive(false);
}

void PlayLightForSupperMarkeet::OnTriggerEnter(Collider& other) {
  if (!IsPlayer(other)) return;
  events::Send("GP_SuperMarket_Enterted");
  events::LocationVisited("SuperMarket");
  HouseItemScan::IfPresent(&HouseItemScan::ShowScanExpensiveItemBtn);
  Level().isPlayerInMarkeet = true;
  if (Level().isalarmRunning) Level().PlayLightAnimation(true);
}

void PlayLightForSupperMarkeet::OnTriggerExit(Collider& other) {
  if (!IsPlayer(other)) return;
  Level().isPlayerInMarkeet = false;
  Level().PlayLightAnimation(false);
}

void ActionOnBannedBank::OnTriggerEnter(Collider& other) {
  if (!IsPlayer(other)) return;
  // PoliceAtBank::HasReasonToShoot reads this flag, so it gives a reason to shoot to the bank's
  // other policemen too, not just to those listed here.
  Level().isPlayerDoneSuspecious = true;
  for (const Handle<Object> officer : policeMan) officer->Get<PoliceAtBank>().killPlayer();
  Level().CallPoliceImidiatly(PlayerOrHisCar().Position(), PoliceHouse::Bank);
}

}  // namespace morvane
