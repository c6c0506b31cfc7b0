/*
 * Ties the vehicle kit to the game's rules. CarStarter switches the kit's parts together and takes
 * crashes off one health value in the level, which CarHealth reads each frame for the smoke and
 * the repair offer. The other components work the doors, look for cargo, let the player in, catch
 * fallen cars and keep the state of the held buttons.
 */
#include "vehicles/player_car.h"

#include <algorithm>

#include "core/level_manager.h"
#include "core/referance_manager.h"
#include "core/tags.h"
#include "loot/devices.h"
#include "loot/door.h"
#include "loot/steal_manager.h"
#include "opponents/police_car.h"
#include "platform/kits/first_person/first_person_player.h"
#include "platform/kits/vehicle/body_pause.h"
#include "platform/kits/vehicle/chase_camera.h"
#include "platform/kits/vehicle/vehicle_audio.h"
#include "platform/kits/vehicle/vehicle_controller.h"
#include "platform/kits/vehicle/vehicle_damage.h"
#include "platform/physics/rigidbody.h"
#include "services/ads.h"

namespace morvane {
namespace {

constexpr float kParkedDrag = 3;
constexpr float kImpactCooldown = 2;
constexpr float kHardImpactCost = 15;
constexpr float kPlainImpactCost = 10;
constexpr float kSmokingHealth = 30;

constexpr int kTrunkLid = 4;
constexpr int kBagModel = 0;
constexpr int kBoxModel = 1;

constexpr int kHandsFullHint = 12;
constexpr int kBoxInHandsHint = 77;

bool CanDamageCar(const Collision& collision) {
  // Contacts with the player on foot or with a police car are filtered out here; TakeImpact also
  // checks the police tag.
  return !collision.object.Find<FirstPersonPlayer>() && !collision.object.Find<PoliceCar>();
}

void OfferRepair() {
  ads::ShowRectangle();
  Refs().RepairPopup->SetActive(true);
}

Door* DoorOf(Handle<Object> object) {
  // Null stands for both an empty entry and an object without a Door, so callers need a single
  // test.
  return object ? object->Find<Door>() : nullptr;
}

}  // namespace

void CarStarter::OnCreate() {
  VehicleController& controller = Owner().Get<VehicleController>();
  controller.contactFilter = CanDamageCar;
  controller.impacted.Add(*this, [this](const Impact& impact) { TakeImpact(impact); });
}

void CarStarter::OnStart() {
  // A car that starts with its controller off gets the rest of the parked state too, drag
  // included.
  if (!Owner().Get<VehicleController>().IsEnabled()) OffCar();
}

void CarStarter::StartCar() {
  // SwitchKit also drops an earlier pause handler, so starting a car twice does not leave two of
  // them.
  SwitchKit(true);
  Level().TogglePause.Add(*this, [this](bool isPlaying) {
    Owner().Get<VehicleAudio>().SetEnabled(isPlaying);
    Owner().Get<BodyPause>().SetPaused(!isPlaying);
  });
}

void CarStarter::OffCar() {
  SwitchKit(false);
}

void CarStarter::SwitchKit(bool isOn) {
  const Object& car = Owner();
  // Without this, the end of a pause would turn the sound of a parked car back on.
  Level().TogglePause.Remove(*this);
  car.Get<VehicleController>().SetEnabled(isOn);
  car.Get<ChaseView>().SetEnabled(isOn);
  car.Get<VehicleAudio>().SetEnabled(isOn);
  car.Get<VehicleInput>().SetEnabled(isOn);
  car.Get<BodyPause>().SetEnabled(isOn);
  car.Get<VehicleDamage>().SetEnabled(isOn && isVehicleDamage);
  // Drag brings a car left rolling to rest; in a driven one it would work against the engine.
  car.Get<Rigidbody>().SetDrag(isOn ? 0 : kParkedDrag);
  car.Get<Rigidbody>().SetAngularDrag(isOn ? 0 : kParkedDrag);
}

void CarStarter::RepairCar() {
  if (isVehicleDamage) Owner().Get<VehicleDamage>().Repair();
}

void CarStarter::StopTheCar() {
  Owner().Get<Rigidbody>().Stop();
}

// On his first heist he could not pay for a repair.
void CarStarter::TakeImpact(const Impact& impact) {
  // The exchange runs only for a crash, so a lighter touch does not start the cooldown. A crash
  // that turns out to be free below does start it.
  if (!impact.isCrash || std::exchange(collideAgain, true)) return;
  CallLater("collideAgain", kImpactCooldown, [this] { collideAgain = false; });
  if (!isVehicleDamage || !impact.isEntry || !Owner().HasTag(tags::kPlayer)) return;
  if (impact.collision.other.Owner().HasTag(tags::kPoliceCar)) return;

  float& health = Level().currentCarHealth;
  // Spent health is not lowered further. From 10, a hard crash leaves -5, and the next one that
  // counts brings up the offer.
  if (health <= 0) return OfferRepair();
  // Hardness above 0 costs 15 and exactly 0 costs 10; a negative value costs nothing.
  if (impact.hardness >= 0) health -= impact.hardness > 0 ? kHardImpactCost : kPlainImpactCost;
}

void carAssories::MakeTheDoorClose() {
  for (const Handle<Object> object : carDoors) {
    Door* door = DoorOf(object);
    // Closed doors are skipped, because PickUpItem is also the call with which OpenFirstDoor opens
    // one.
    if (!door || !door->isOpen) continue;
    door->autoCloseEvent = true;
    door->PickUpItem();
  }
}

void carAssories::OpenFirstDoor() {
  for (const Handle<Object> object : carDoors) {
    if (Door* door = DoorOf(object)) door->BeginSeatWait();
  }
  // The first entry must carry a Door, as it is fetched without the check made above.
  Door& first = carDoors.at(0)->Get<Door>();
  first.autoCloseEvent = true;
  first.PickUpItem();
}

void carAssories::ToggleTheColider(bool value) {
  if (carNumber != kFirstCar) return;
  // The first car therefore needs at least five entries in carDoors.
  carDoors.at(kTrunkLid)->ForEach<BoxCollider>([&](BoxCollider& box) { box.SetEnabled(value); });
}

bool carAssories::isBB() {
  return OwnsDevice(devices::kStorageBox);
}

bool carAssories::isWeMoveSomeThing() {
  const auto anySeatShows = [&](int model) {
    return std::ranges::any_of(std::array{bag1, bag2, bag3}, [&](Handle<Object> place) {
      return place && place->Child(model).IsActive();
    });
  };
  // The assignment is meant: it notes the box and returns true. The box is looked for before the
  // bags, or a bag on a seat would end the search with the box unnoted.
  if (isBB() && anySeatShows(kBoxModel)) return isBoxMoved = true;
  return anySeatShows(kBagModel) || (carTrunck && carTrunck->ChildCount() > 0);
}

void CarHealth::OnFrame() {
  const float health = Level().currentCarHealth;
  // From full health, five hard crashes leave 25, which is below the limit of 30.
  carSmoke->SetActive(health <= kSmokingHealth);
  if (health == 0 && !Refs().RepairPopup->IsActive()) OfferRepair();
}

void GetInTheCar::PickUpItem() {
  LevelManager& level = Level();
  if (level.isTotorialAisRuuning && level.isPlayerNearPawnShop) return;
  // The checks stop at the first that fails, so one hint at most is shown. During the tutorial
  // near the pawn shop the refusal above is silent.
  if (!Loot().isShownItemPlaceEmpty) return level.ShowInstruction(kHandsFullHint);
  if (Loot().isPlayerHoldCarBox) return level.ShowInstruction(kBoxInHandsHint);
  if (!Owner().IsActive()) return;
  level.PlayerGetInTheCar(*Owner().FindInParents<VehicleController>());
}

void CheckCarFall::OnTriggerEnter(Collider& other) {
  // The collider may belong to a part deep within the car, so the controller is looked for at the
  // root.
  if (other.Owner().Root().Find<VehicleController>()) Level().ReSetPos();
}

void InputControleForVoskVehacle::Set(int ct, bool isHeld) {
  // The buttons are kept apart, so left and right can be held together; an unknown number changes
  // nothing.
  if (ct == kUp) held_.up = isHeld;
  if (ct == kLeft) held_.left = isHeld;
  if (ct == kRight) held_.right = isHeld;
  if (ct == kDown) held_.down = isHeld;
}

}  // namespace morvane
