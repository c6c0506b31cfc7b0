/*
 * Builds the props for two tutorials and stores them in the controllers that run them.
 * AddTutorials creates the groups and controllers, and the Wire functions fill the controllers'
 * fields with new markers, paths and zones and with existing buildings, car parts and screen
 * controls. Those are looked up by name or through city.refs, so they must exist beforehand, as
 * must the NavigationManager under city.hub. The order inside AddTutorials matters, because some
 * steps write through objects that earlier ones have set.
 */
#include "scenes/city/tutorials.h"

#include "core/effects/tweeners.h"
#include "core/layers.h"
#include "loot/stealable_item.h"
#include "platform/audio/audio_source.h"
#include "platform/kits/first_person/walker.h"
#include "platform/kits/minimap/map_item.h"
#include "platform/physics/collider.h"
#include "platform/render/room.h"
#include "platform/ui/control.h"
#include "platform/ui/ui_image.h"
#include "scenes/city/city.h"
#include "scenes/city/road_network.h"
#include "scenes/models/guide_marks.h"
#include "scenes/screens/tutorial_screens.h"
#include "story/tutorials/totorial_control.h"
#include "story/tutorials/totorial_control_b.h"
#include "story/tutorials/tutorial_zones.h"
#include "story/tutorials/ui_tutorial_controler.h"
#include "vehicles/car_bag.h"
#include "vehicles/navigation_manager.h"
#include "vehicles/player_car.h"
#include "vehicles/route_graph.h"

namespace morvane {
namespace {

/// The first walk: straight across the street and up the garden path.
constexpr float kHeading = 23.7f;
// Measured back from the front door's threshold along kHeading, which fixes where the player
// starts.
constexpr float kWalkLength = 33;
/// At the kerb, clear of that line.
constexpr Vec3 kCarSpot{-402.6f, 0, 25.3f};
/// Where he stands to work the trunk and the driver's door, from the car's middle.
constexpr Vec3 kBehindTrunk{0, 0, -3.3f};
// In the car's own space, where a negative x is its left side.
constexpr Vec3 kBesideDoor{-1.9f, 0, 0.2f};
/// The stretch of street before a shop, and the bay that is painted in it.
constexpr Vec3 kStreetZone{26, 6, 19};
constexpr Vec2 kBaySize{9, 4.6f};
constexpr float kGarageMarkerRadius = 2;

// Of length 1 and level, so a multiple of it is a distance along the first walk.
Vec3 Ahead() {
  return FromYaw(kHeading) * kForward;
}

/// The ground below the middle of a shut door.
Vec3 ThresholdOf(const Building& building) {
  // Goes by the door's present pose, so it gives the threshold only while the door is shut.
  const BuildingLeaf& door = building.Leaf("front door");
  return Flat(door.object->PointToWorld(door.layout.solid.Center()));
}

/// Just outside a shop, whose door may stand open.
Vec3 DoorstepOf(const City& city, const char* placeId) {
  constexpr float kFromEntrance = 2.8f;
  return city.buildings.at(placeId).Spot("entrance").object->Position() +
         FromYaw(city.places.Get(placeId).yaw) * kForward * kFromEntrance;
}

Object& RoadPointOf(const City& city, const char* placeId) {
  // The place needs a map index, and mapIconInfo must already hold an entry for it.
  return *city.level.mapIconInfo.at(city.places.Get(placeId).mapIndex.value()).point;
}

MapItem& IconOf(const City& city, const char* placeId) {
  return *city.refs.placeIcons.at(city.places.Get(placeId).mapIndex.value());
}

// Places a mark and switches it on. A mark that is only given a position, such as ArrowOnWall,
// keeps the active state it was made with.
Object& Shown(Object& object, Vec3 position) {
  object.SetPosition(position);
  object.SetActive(true);
  return object;
}

/// Four unseen walls round `inside`, which lies in the new object's own space.
Object& AddPen(Object& parent, std::string name, const Bounds& inside) {
  constexpr float kThickness = 0.3f;
  Object& pen = parent.AddChild(std::move(name));
  // Blocks nobody until something activates it.
  pen.SetActive(false);
  pen.SetLayer(layers::kIgnoreRaycast);
  const Vec3 size = inside.Size();
  for (const float side : {-0.5f, 0.5f}) {
    // Half the inside plus half a wall, so that the inner faces lie on the edge of `inside`: for a
    // width of 28 the walls are centred at 14.15 and their faces are at 14.
    pen.Add<BoxCollider>(Vec3(kThickness, size.y, size.z),
                         inside.Center() + kRight * side * (size.x + kThickness));
    pen.Add<BoxCollider>(Vec3(size.x, size.y, kThickness),
                         inside.Center() + kForward * side * (size.z + kThickness));
  }
  return pen;
}

/// Along the first walk, from just behind its start to beyond the house.
Object& AddPenAlongWalk(Object& parent, std::string name, Vec3 start, float halfWidth) {
  // In the pen's own space the start is at 0 and the threshold at 33, so it runs from 1 behind the
  // start to 16 past the door.
  Object& pen =
      AddPen(parent, std::move(name), {{-halfWidth, -1, -1}, {halfWidth, 3, kWalkLength + 16}});
  pen.SetPose(start, FromYaw(kHeading));
  return pen;
}

/// Fills every room but the one with the front door.
Object& AddRoomBlocker(const Building& house) {
  Object& blocker = house.root->AddChild("blockCollider");
  blocker.SetActive(false);
  blocker.SetLayer(layers::kIgnoreRaycast);
  // Raised above the floor, so that the test point lies within the room and not on the boundary of
  // its bounds.
  const Vec3 entrance = house.Spot("entrance").object->Position() + kUp;
  for (const Handle<Room> room : house.rooms) {
    if (room->WorldBounds().Contains(entrance)) continue;
    blocker.Add<BoxCollider>(room->bounds.Size(), room->bounds.Center());
  }
  return blocker;
}

/// The middle of the street before a place.
Object& AddStreetZone(const City& city, Object& parent, std::string name, const char* placeId) {
  Object& zone = parent.AddChild(std::move(name));
  zone.SetLayer(layers::kPlayerDetection);
  // Turned with the place, so that 26 runs along the street and 19 across it. That is 9.5 to
  // either side of the road's middle, just short of the lots at 10.
  zone.SetPose(RoadPointOf(city, placeId).Position(), FromYaw(city.places.Get(placeId).yaw));
  zone.Add<BoxCollider>(kStreetZone).SetTrigger(true);
  return zone;
}

Object& AddBayBefore(const City& city, Object& parent, const char* placeId) {
  constexpr float kArrowLength = 2.4f;
  const Place& place = city.places.Get(placeId);
  // Counted from a gate at the edge of the lot: 4 across the pavement, then half the bay's depth,
  // 2.3. The bay's edge so lies along the kerb.
  const Vec3 kerb = place.Gate() +
                    FromYaw(place.yaw) * kForward * (kLotDistance - kKerbDistance + kBaySize.y / 2);
  // Lowered from the pavement's height onto the carriageway. The bay is placed before its arrow,
  // which is its child and would otherwise be carried along by the move.
  Object& bay = Shown(AddParkingBay(parent, "parkingBay", kBaySize), kerb - kUp * kKerbHeight);
  bay.SetRotation(FromYaw(place.yaw));
  Shown(AddDownArrow(bay, "bayArrow", kArrowLength), kerb + kUp * kArrowLength);
  return bay;
}

/// Signs along the route that the map will show. `points` gets a child at each of its road points.
Object& AddSignedRoute(Object& parent, Object& from, Object& to, Object& points) {
  std::vector<Vec3> way;
  // Fills `way` and the children of `points` in the same order, so that signs and points describe
  // one path.
  for (const Handle<Object> node : ShortestPath::findShortestPath(from, to)) {
    way.push_back(node->Position());
    points.AddChild("point").SetPosition(way.back());
  }
  // Comes to 8, midway between the kerb at 6 and the lots at 10.
  constexpr float kMidPavement = (kKerbDistance + kLotDistance) / 2;
  return AddRoadSigns(parent, "roadSigns", way, kMidPavement);
}

AudioSource& AddMusic(const City& city, std::string name, std::string_view tune) {
  AudioSource& music = city.AddSound(std::move(name), tune);
  music.loop = true;
  music.volume = 0.25f;
  return music;
}

void WireHouse(const City& city, Object& guides, TotorialControl& tutorial) {
  constexpr float kArrowLength = 0.4f;
  constexpr float kArrowHeight = 1.35f;
  constexpr float kMarkerFromDoor = 1.1f;
  const Building& house = city.buildings.at("jefferson");
  const Vec3 door = ThresholdOf(house);
  const Vec3 start = door - Ahead() * kWalkLength;
  // The threshold has been flattened to the ground, so marks at the door need the height of the
  // floor added back.
  const float floor = house.Spot("entrance").object->Position().y;
  // The start is a point on the ground, while a walker's position is that of its origin, which
  // lies higher.
  tutorial.PlayerPosition = start + kUp * Walker::kOriginHeight;
  tutorial.PlayerRotation = {0, kHeading, 0};
  tutorial.HouseDoor = house.Leaf("front door").object;
  tutorial.lineBlocker = AddPenAlongWalk(guides, "lineBlocker", start, 14);
  tutorial.blockCollider = AddRoomBlocker(house);
  // Leaves 0.08 on either side of the walker, so he can go forward and back but hardly sideways.
  // The line blocker above leaves 14.
  tutorial.uiTutorialScript->guideRails =
      AddPenAlongWalk(guides, "guideRails", start, Walker::kRadius + 0.08f);

  tutorial.footPath =
      AddFootPath(guides, "footPath", {start + Ahead() * 3.0f, door - Ahead() * 2.0f});
  Shown(AddMarker(guides, "ParticleAtDoor", 0.6f), door - Ahead() * kMarkerFromDoor + kUp * floor)
      .Add<TutorialParticlesAtDoor>();
  // Takes the car to stand at a yaw of 90, facing east. Behind it is then west, and the spot comes
  // to x = -402.6 - 3.3 = -405.9.
  const Vec3 trunk = kCarSpot + FromYaw(90) * kBehindTrunk;
  const Vec3 midStreet = start + Ahead() * 11.0f;
  // Goes back down the garden walk as far as the street, then to a point 2.4 north of the trunk
  // spot, and from there south to it.
  tutorial.backFootPath =
      AddFootPath(guides, "backFootPath", {door, midStreet, trunk + kForward * 2.4f, trunk});
  tutorial.ArrowOnWall = AddDownArrow(guides, "ArrowOnWall", kArrowLength);
  tutorial.ArrowOnWall->SetPosition(door + kUp * (floor + kArrowHeight));

  Object& laptop = *house.Spot("first laptop").object;
  Object& tv = *house.Spot("first TV").object;
  tutorial.firstStealAbleItemToHighLight = laptop;
  tutorial.secondStealAbleItemToHighLight = tv;
  // A child of the TV, at the height of its box, so it goes along when the TV is moved.
  AddDownArrow(tv, "Arrow", kArrowLength)
      .SetLocalPosition(kUp * tv.Get<BoxCollider>().Box().size.y);
  // Counts inactive items too, or loot that happens to be switched off now would be missing from
  // otherLoot.
  for (const StealableItem* item : house.root->AllInChildren<StealableItem>(Inactive::Include)) {
    Object& loot = item->Owner();
    if (&loot != &laptop && &loot != &tv) tutorial.otherLoot.push_back(loot);
  }
}

void WireCar(const City& city, TotorialControl& tutorial) {
  const ReferanceManager& refs = city.refs;
  Object& car = *refs.newCarok;
  const auto& parts = car.Get<carAssories>();
  tutorial.carPosition = kCarSpot;
  tutorial.PlayerCar = car.Get<MapItem>();
  // The order of carDoors matters: the first is taken for the driver's door and the last for the
  // trunk.
  tutorial.frontDoorTohighLight = parts.carDoors.front();
  tutorial.carTrunkToHighLight = parts.carDoors.back();
  tutorial.carGetInbutton = parts.getInCar;
  for (const Handle<Object> door : parts.carDoors) {
    tutorial.uiTutorialScript->carDoors.push_back(door->Get<Collider>());
  }
  // Whole seat places, for a save reads what lies on them from their models.
  tutorial.bagTodrop = refs.bag1->Owner();
  tutorial.secondBag = refs.bag2->Owner();
  tutorial.storeageBox = refs.bag3->Owner();

  const auto addMarker = [&](std::string name, Vec3 position) -> Object& {
    // Children of the car, placed in its own space, so they stay beside the right parts wherever
    // the car is moved.
    Object& marker = AddMarker(car, std::move(name), 0.7f);
    marker.SetLocalPosition(position);
    marker.Add<ColiderOnParticle>();
    return marker;
  };
  tutorial.particleAtTrunk = addMarker("particleAtTrunk", kBehindTrunk);
  tutorial.particleAtFrontDoor = addMarker("particleAtFrontDoor", kBesideDoor);
  tutorial.arrowInCarTrunk = AddDownArrow(car, "arrowInCarTrunk", 0.4f);
  tutorial.arrowInCarTrunk->SetLocalPosition({0, 0.8f, -1.95f});
}

void WirePawnShop(const City& city, Object& guides, TotorialControl& tutorial) {
  constexpr int kArrivedHint = 112;
  tutorial.pawnShop = IconOf(city, "pawn_shop");
  tutorial.pawnShopCounter = city.buildings.at("pawn_shop").Spot("keeper").object;
  tutorial.RegenratePoints = guides.AddChild("RegenratePoints");
  // The route begins at the road point nearest the parked car, not at the car itself.
  Object& start = city.hub.FindInChildren<NavigationManager>()->NearestNode(kCarSpot);
  Object& signs =
      AddSignedRoute(guides, start, RoadPointOf(city, "pawn_shop"), *tutorial.RegenratePoints);
  tutorial.roadSigns = signs;

  // A child of the signs, as is the bay, so both are shown and hidden together with them.
  Object& zone = AddStreetZone(city, signs, "pawnShopGreenCenter", "pawn_shop");
  zone.Add<showInstruction>(kArrivedHint);
  zone.Add<PawnShoptReachCollider>().rectAngerParent = AddBayBefore(city, signs, "pawn_shop");
  city.level.pawnShopGreenCenter = zone;

  tutorial.particleAtPawnShop = AddMarker(guides, "ParticleAtPawn", 0.9f);
  tutorial.particleAtPawnShop->SetPosition(DoorstepOf(city, "pawn_shop"));
  // The marker is not switched on here, unlike the one at the house door.
  tutorial.particleAtPawnShop->Add<ColiderOnParticle>();
}

void WireHud(const City& city, TotorialControl& tutorial) {
  const ReferanceManager& refs = city.refs;
  const auto part = [&](const char* name) { return Handle<Object>(FindOnScreen(city, name)); };
  tutorial.cartBtn = part("shopBtn");
  tutorial.toolSelectionBtn = part("toolBtn");
  tutorial.HifeInfobtn = refs.hideInfoBtn;
  tutorial.infoBtn_savebtns = {part("saveBtn"), part("progressBtn")};
  // The last entry is the parent of the filler, so that the whole bar is hidden and not just its
  // filling.
  tutorial.itemsToHide = {refs.BMButton, part("questBtn"), part("carMusicBtn"), part("assistBtn"),
                          *part("xpBarFiller")->Parent()};
  tutorial.uiTutorialScript->itemsToHide = {part("runBtn")};
  tutorial.ImidiateDrop = refs.dropShownItemBtn->Get<Button>();
  tutorial.OpenInventory = refs.inventoryButton->Get<Button>();
  tutorial.BackBtnFromSellPanel = part("viewerCloseBtn")->Get<Button>();
  tutorial.CarExitButton = refs.CarOutButton->Get<Button>();
  // The effect is added switched off. The errand uses this same button and relies on its having
  // been added here.
  refs.CarOutButton->Add<ScaleBtnEffect>().SetEnabled(false);
}

void WireErrand(const City& city, Object& root, TotorialControlB& errand) {
  const auto part = [&](const char* name) -> Object& { return FindOnScreen(city, name); };
  // Hangs from the root and not from the first heist's group, so it does not depend on that group
  // being active.
  errand.ReachAtPawnShop = AddStreetZone(city, root, "ReachAtPawnShop", "pawn_shop");
  errand.ReachAtPawnShop->Add<PlayerDetector>();
  errand.blackMarketNode = RoadPointOf(city, "black_market");
  errand.blackMarkeetPoint = IconOf(city, "black_market");
  errand.dealer = city.buildings.at("black_market").Spot("dealer").object;
  errand.RegenratePoints = root.AddChild("RegenratePoints");
  // Reads blackMarketNode and RegenratePoints, which must be set above. The route starts where the
  // first tutorial's route ended, at the pawn shop's road point.
  Object& signs = AddSignedRoute(root, RoadPointOf(city, "pawn_shop"), *errand.blackMarketNode,
                                 *errand.RegenratePoints);
  errand.roadSigns = signs;
  errand.detect = AddStreetZone(city, signs, "detect", "black_market").Add<PlayerDetector>();
  AddBayBefore(city, signs, "black_market");
  Shown(AddMarker(signs, "marketMarker", 0.9f), DoorstepOf(city, "black_market"));
  Shown(AddDownArrow(signs, "dealerArrow", 0.4f), errand.dealer->Position() + kUp * 1.9f);

  errand.carExitBtn = city.refs.CarOutButton->Get<Button>();
  errand.crowBar = part("Crowbar").Get<Button>();
  errand.croBuyBtn = part("itemBuyBtn").Get<Button>();
  errand.EnterBtn = part("deviceYesBtn").Get<Button>();
  errand.backBtn = part("deviceNoBtn").Get<Button>();
  errand.ExitBtn = part("BlackMarkeetPannelClose").Get<Button>();
  // Leaves out the car's exit button, which got its effect in WireHud; adding it here would give
  // that button two.
  for (const Handle<Button> button : {errand.croBuyBtn, errand.EnterBtn}) {
    button->Owner().Add<ScaleBtnEffect>().SetEnabled(false);
  }
  errand.UiButtonToolBtn = part("toolBtn").Get<UiImage>();
  errand.UicrowbarBtn = part("crowbarSlot").Get<UiImage>();
  errand.thingsToDeActivateInBM = {city.refs.BMButton, part("shopBtn"), part("questBtn"),
                                   part("carMusicBtn")};
  errand.music = AddMusic(city, "errandMusic", "radio_hot_goods");
}

}  // namespace

void AddTutorials(const City& city) {
  Object& root = World::Get().Create("Tutorials");
  Object& guides = root.AddChild("firstHeist");
  // Keeps the first heist's guides out of the scene until the group is activated. What hangs
  // directly from the root is not held back by this.
  guides.SetActive(false);

  auto& tutorial = city.hub.Add<TotorialControl>();
  tutorial.SetStartOrder(start_order::kTutorials);
  // Has to be set before the calls below, since WireHouse, WireCar and WireHud write through it.
  tutorial.uiTutorialScript = city.hub.Add<UiTutorialControler>();
  tutorial.music = AddMusic(city, "firstHeistMusic", "radio_tiptoe");
  tutorial.PoliceCar1 = city.refs.PoliceCar;
  tutorial.PoliceCar2 = city.refs.PoliceCar2;
  tutorial.particleAtGarage = Shown(AddMarker(root, "particleAtGarage", kGarageMarkerRadius),
                                    city.places.Get("paint_garage").Gate());
  WireHouse(city, guides, tutorial);
  WireCar(city, tutorial);
  WirePawnShop(city, guides, tutorial);
  WireHud(city, tutorial);

  auto& errand = city.hub.Add<TotorialControlB>();
  WireErrand(city, root, errand);
  // Possible only after WireErrand, which creates the zone. Both controllers then refer to the
  // same object, so a change to it by one affects the other.
  tutorial.pawnShopCollider = errand.ReachAtPawnShop;
  AddTutorialScreens(city);
}

}  // namespace morvane
