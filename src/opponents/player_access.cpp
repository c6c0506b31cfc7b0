/*
 * Gives pursuers one way to find, hurt, seize and show the player, whether he walks or drives. It
 * keeps no state: everything is read afresh from the level and the registry, so the player object
 * and camera must be registered before use.
 */
#include "opponents/player_access.h"

#include "core/layers.h"
#include "core/level_manager.h"
#include "core/referance_manager.h"
#include "platform/kits/first_person/first_person_player.h"
#include "platform/kits/first_person/look.h"
#include "platform/kits/first_person/walker.h"
#include "platform/kits/vehicle/vehicle_controller.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/ui/control.h"

namespace morvane {

Object& PlayerOrHisCar() {
  // While `isPlayerInCar` is set, `CurrentDrivenCar` must point to a car.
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

void HurtPlayer(int damage, const Object& attacker) {
  constexpr float kInView = 35;
  // Checked here as well, or a pause would stop the damage but still swing his view round.
  if (Level().isPaused) return;
  HurtPlayer(damage);
  const Object& eyes = Refs().playerCamera->Owner();
  const Vec3 way = Flat(attacker.Position() - eyes.Position());
  // An attacker straight above or below gives no direction to turn to. Up to 35 degrees to either
  // side counts as in view.
  if (way == Vec3(0) || AngleBetween(Flat(eyes.Forward()), way) < kInView) return;
  Look& look = *Refs().FPSplayer->FindInChildren<Look>();
  // The yaw is measured from +z towards +x, so an attacker at (5, 0, 0) from his eyes gives 90
  // degrees. The pitch stays as it was.
  look.SetAngles({glm::degrees(std::atan2(way.x, way.z)), look.Angles().y});
}

bool HasPlayerInSight(const Object& someone) {
  constexpr float kEyeHeight = 1.5f;
  const Vec3 eyes = someone.Position() + kUp * kEyeHeight;
  return !Physics::Get().IsBlocked(eyes, Refs().playerCamera->Owner().Position(),
                                   {.layers = layers::kScenery});
}

void SeizePlayer() {
  const Object& leaveLock = *Refs().ExitopenLock;
  // Presses the lock's own exit button, so that whatever listens to it ends the work on the lock.
  // It comes before the HUD is taken away.
  if (leaveLock.IsActive()) leaveLock.Get<Button>().clicked.Raise();
  Level().ToggleUi(false);
  Level().ClosePanelsOfPlay();
  Level().hileInstrucetionpanel();
}

void ShowInPlayersPlace(Object& figure) {
  figure.SetPosition(PlayerFeet());
  figure.SetActive(true);
}

void TurnTowards(Object& object, Vec3 point, float share) {
  const Vec3 way = Direction(Flat(point - object.Position()));
  // The share is of the angle still left: at 0.25, 80 degrees become 60, then 45. A point straight
  // above or below leaves the object as it is.
  if (way != Vec3(0)) object.SetRotation(glm::slerp(object.Rotation(), LookRotation(way), share));
}

float DistanceBetween(const Object& first, const Object& second) {
  return glm::distance(first.Position(), second.Position());
}

}  // namespace morvane
