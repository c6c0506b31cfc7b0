#include "opponents/player_access.h"

#include "core/level_manager.h"
#include "core/referance_manager.h"
#include "platform/kits/first_person/first_person_player.h"
#include "platform/kits/first_person/walker.h"
#include "platform/kits/vehicle/vehicle_controller.h"
#include "platform/ui/control.h"

namespace morvane {

Object& PlayerOrHisCar() {
  return Level().isPlayerInCar ? Level().CurrentDrivenCar->Owner() : *Refs().FPSplayer;
}

Vec3 PlayerFeet() {
  return Refs().FPSplayer->Position() - kUp * Walker::kOriginHeight;
}

int PlayerHitPoints() {
  return Refs().FPSplayer->Get<FirstPersonPlayer>().HitPoints();
}

void HurtPlayer(int damage) {
  if (!Level().isPaused) Refs().FPSplayer->Get<FirstPersonPlayer>().ApplyDamage(damage);
}

void SeizePlayer() {
  const Object& leaveLock = *Refs().ExitopenLock;
  if (leaveLock.IsActive()) leaveLock.Get<Button>().clicked.Raise();
  Level().ToggleUi(false);
  Level().hileInstrucetionpanel();
}

void ShowInPlayersPlace(Object& figure) {
  figure.SetPosition(PlayerFeet());
  figure.SetActive(true);
}

void TurnTowards(Object& object, Vec3 point, float share) {
  const Vec3 way = Direction(Flat(point - object.Position()));
  if (way != Vec3(0)) object.SetRotation(glm::slerp(object.Rotation(), LookRotation(way), share));
}

float DistanceBetween(const Object& first, const Object& second) {
  return glm::distance(first.Position(), second.Position());
}

}  // namespace morvane
