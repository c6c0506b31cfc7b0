/*
 * Makes the doors, cupboards, drawers and safes of the city's buildings work, and places the
 * trigger zones around and inside them. AddEntrances first fills the shared references in
 * city.refs, such as the lock view and the sounds, then calls AddPlace for each building.
 * WireLeaves gives a leaf its component by kind; the place's optional house and police numbers
 * then decide which zones it gets. The Door components and zones made here are looked up again by
 * dream_house.cpp and bank.cpp, so those steps come later.
 */
#include "scenes/city/entrances.h"

#include "core/house_triggers.h"
#include "core/layers.h"
#include "loot/cupboards.h"
#include "loot/door.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/render/room.h"
#include "scenes/city/city.h"
#include "scenes/city/map_places.h"
#include "scenes/city/named_places.h"
#include "scenes/models/door_lock.h"
#include "scenes/screens/kit.h"

namespace morvane {
namespace {

// Builds the lock view hidden. The Start button and the progress bar share one position. The close
// button hangs on the HUD and not in the view, so the two have to be shown and hidden separately.
void AddLockView(const City& city) {
  using namespace anchor;
  ReferanceManager& refs = city.refs;
  Object& view = AddRect(city.hud, "openLock");
  view.Add<Button>().keys = {Key::Space};
  view.Add<FreesPointer>();
  constexpr float kAboveTheHint = 112;
  AddButton(view, "startLockBtn", At(kBottom, {0, kAboveTheHint}, {260, 68}),
            {.label = "Start", .role = style::kGo, .keys = {Key::E}});
  refs.lockProgress =
      AddBar(view, "lockProgress", At(kBottom, {0, kAboveTheHint}, {520, 36}), style::kActive);
  view.SetActive(false);
  refs.openLock = view;

  const Layout corner = At(kTopRight, {-20, -style::kMargin}, {68, 68});
  refs.ExitopenLock = AddCloseButton(city.hud, "ExitopenLock", corner, {}).Owner();
  refs.ExitopenLock->SetActive(false);
}

void AddSharedParts(const City& city) {
  constexpr float kAboveAnyGround = 90;
  ReferanceManager& refs = city.refs;
  AddLockView(city);
  refs.OpenLockSound = city.AddSound("OpenLockSound", "lock_pick");
  // Looped, so it sounds until something stops it, however long a lock takes.
  refs.OpenLockSound->loop = true;
  refs.HomeDoorSound = city.AddSound("HomeDoorSound", "door");
  refs.carDoorOpenSound = city.AddSound("carDoorOpenSound", "car_door_open");
  refs.carDoorCloseSound = city.AddSound("carDoorCloseSound", "car_door_close");

  Object& probe = refs.FPSplayer->AddChild("fallProbe");
  probe.SetLocalPosition(kUp * kAboveAnyGround);
  probe.Add<PlayerPositionStter>(LayerMask{layers::kGround});
}

Object& AddZone(Object& parent, std::string name) {
  Object& zone = parent.AddChild(std::move(name));
  zone.SetLayer(layers::kPlayerDetection);
  return zone;
}

bool IsIndoors(const Building& building, Vec3 point) {
  return std::ranges::any_of(
      building.rooms, [&](Handle<Room> room) { return room->WorldBounds().Contains(point); });
}

/// Along the shut leaf's z: +1 or -1 for the side that is out of doors, 0 if neither is.
float OuterSide(const Building& building, const BuildingLeaf& leaf) {
  constexpr float kPastTheWall = 0.6f;
  // Tests a point 0.6 to either side of the leaf's centre, -1 first. If both are out of doors, as
  // in a building without rooms, -1 wins; if both lie in rooms, the result is 0. The leaf must be
  // shut, since an open one would carry the points round with it; AddDoor sees to that.
  for (const float side : {-1.0f, 1.0f}) {
    const Vec3 beside = leaf.layout.solid.Center() + kForward * side * kPastTheWall;
    if (!IsIndoors(building, leaf.object->PointToWorld(beside))) return side;
  }
  return 0;
}

/// Fits a lock near the edge that opens, on that side of the leaf.
void Lock(const BuildingLeaf& leaf, float side, float height, const DoorLocks& locks) {
  constexpr float kFromEdge = 0.16f;
  const Bounds& solid = leaf.layout.solid;
  // The leaf hangs at x = 0, so the sign of its centre tells which way it extends: a leaf 0.9 wide
  // gets its lock at 0.74 or at -0.74.
  const float across = std::copysign(solid.Size().x - kFromEdge, solid.Center().x);
  Object& lock = locks.Add(*leaf.object);
  lock.SetLocalPosition({across, height, side > 0 ? solid.max.z : solid.min.z});
  lock.SetLocalRotation(FromYaw(side > 0 ? 0 : 180));
  leaf.object->Get<Door>().InitialyLocked = true;
}

void AddInnerHandle(const BuildingLeaf& leaf, float innerSide) {
  const Bounds& solid = leaf.layout.solid;
  Object& handle = leaf.object->AddChild("innerSide");
  handle.SetTag(kUsableTag);
  // The box is as thick as the leaf but centred on its inner face, so half of it stands out into
  // the room and it never reaches the outer face. A leaf from -0.03 to 0.03 with innerSide 1 gives
  // a box from 0 to 0.06.
  const Vec3 centre = solid.Center() + kForward * innerSide * solid.Size().z / 2.0f;
  handle.Add<BoxCollider>(solid.Size() * Vec3(0.9f, 0.9f, 1), centre).SetTrigger(true);
  handle.Add<OenDoorFROMInSide>();
}

// Shuts the leaf first, because OuterSide measures from the shut pose; isOpen still records how
// the layout wants it. The signed swing is split: -100 becomes a swing of 100 and a direction of
// -1.
Door& AddDoor(const BuildingLeaf& leaf) {
  leaf.SetOpenness(0);
  Door& door = leaf.object->Add<Door>();
  door.swing = std::abs(leaf.layout.swing);
  door.doorDiraction = std::copysign(1.0f, leaf.layout.swing);
  door.isOpen = leaf.layout.startsOpen;
  return door;
}

void WireDoor(const Building& building, const BuildingLeaf& leaf, bool isHouse,
              const DoorLocks& locks) {
  constexpr float kLockHeight = 1.25f;
  Door& door = AddDoor(leaf);
  const float outside = OuterSide(building, leaf);
  // An inner door keeps the usable tag from WireLeaves and gets no lock.
  if (outside == 0) return;
  if (!isHouse) return leaf.object->SetTag(door.isOpen ? kUsableTag : kUntagged);
  // A house's outer door starts shut whatever the layout says, with the lock outside and the
  // handle on the opposite face.
  door.isOpen = false;
  Lock(leaf, outside, kLockHeight, locks);
  AddInnerHandle(leaf, -outside);
}

void WireSafe(const BuildingLeaf& leaf, const DoorLocks& locks) {
  constexpr float kPickSeconds = 8;
  Door& door = AddDoor(leaf);
  door.doorTyp = DoorType::KichanTableDoor;
  door.UnLockTime = kPickSeconds;
  // It swings towards whoever stands before it.
  const Bounds& solid = leaf.layout.solid;
  // With a swing of 90 and a centre at x = 0.3 the product is positive and the front is -1;
  // flipping either sign flips the side.
  const float front = -std::copysign(1.0f, leaf.layout.swing * solid.Center().x);
  Lock(leaf, front, solid.max.y - solid.Size().y / 5, locks);
}

void WireLeaves(const Building& building, bool isHouse, const DoorLocks& locks) {
  for (const BuildingLeaf& leaf : building.leaves) {
    const LeafKind kind = leaf.layout.kind;
    if (kind == LeafKind::Gate || kind == LeafKind::Pane) continue;
    // Tagged before the kinds are told apart, since WireDoor may take the tag away again.
    leaf.object->SetTag(kUsableTag);
    if (kind == LeafKind::Door) WireDoor(building, leaf, isHouse, locks);
    if (kind == LeafKind::SafeDoor) WireSafe(leaf, locks);
    if (kind == LeafKind::CupboardDoor) leaf.object->Add<kitchenDoor>(leaf.layout.swing);
    if (kind == LeafKind::Drawer) leaf.object->Add<NormalDrwors>(leaf.layout.slide);
  }
}

PlayerDetectionHouseToggle& AddSurroundings(const Place& place, Object& root) {
  constexpr Vec3 kSize{110, 40, 110};
  Object& zone = AddZone(root, "surroundings");
  zone.SetPosition(place.position);
  zone.Add<BoxCollider>(kSize).SetTrigger(true);
  auto& toggle = zone.Add<PlayerDetectionHouseToggle>();
  toggle.houseNumber = place.houseNumber.value();
  return toggle;
}

void AddInside(const Place& place, const Building& building, Object& parent) {
  // Clear of someone who leans against the outside of a wall.
  constexpr float kInset = 0.2f;
  Object& zone = AddZone(parent, "inside");
  // The parent may be the "surroundings" zone, which has a position of its own, so the zone takes
  // the building's pose for the rooms' bounds to fit.
  zone.SetPose(building.root->Position(), building.root->Rotation());
  for (const Handle<Room> room : building.rooms) {
    zone.Add<BoxCollider>(room->bounds.Size() - 2 * kInset, room->bounds.Center()).SetTrigger(true);
  }
  auto& inside = zone.Add<PlayerInHouse>();
  inside.houseNumberForPolice = place.policeNumber.value();
  inside.mapInfo = MapIdOf(place);
  inside.policeCarPos = place.Gate();
}

void AddPlace(const City& city, const Place& place, const BuildingKit& kit,
              const DoorLocks& locks) {
  const Building& building = city.buildings.at(place.id);
  // A numbered place is a house only if its number is below the count of level.houses: with 5
  // houses, 4 qualifies and 5 does not.
  const bool isHouse = place.houseNumber.value_or(kNowhere) < std::ssize(city.level.houses);
  WireLeaves(building, isHouse, locks);

  // The kit is captured by value because the template can outlive this call: a toggle keeps a
  // house's interior to make it later.
  const Template interior(place.id + " interior", [kit](Object& root) { AddInterior(kit, root); });
  if (!isHouse) interior.Make();
  // Without a police number a place gets no zones. With one but no house number it gets the inside
  // zone alone, under the building; with both, the inside zone hangs under the surroundings.
  if (!place.policeNumber) return;
  if (!place.houseNumber) return AddInside(place, building, *building.root);

  PlayerDetectionHouseToggle& toggle = AddSurroundings(place, *building.root);
  if (isHouse) toggle.houseName = place.id;
  toggle.interior = interior;
  AddInside(place, building, toggle.Owner());
}

}  // namespace

void AddEntrances(const City& city, const NamedPlaces& namedPlaces) {
  AddSharedParts(city);
  const DoorLocks locks;
  for (const auto& [id, building] : city.buildings) {
    AddPlace(city, city.places.Get(id), namedPlaces.Kit(id), locks);
  }
}

}  // namespace morvane
