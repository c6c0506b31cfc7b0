/*
 * Adds alarms, locks, cameras, guards and hints to buildings that the city already has, and puts
 * the two ends of the sports car's lock in place. The Secure functions look up their building,
 * find doors and marks by their names in the plan, and hang kit parts and game components on them,
 * so a name changed in the plan must change here too. Within a function the order counts: a power
 * box must exist before glass or a hint can be tied to its wires. Between functions it does not,
 * as they share just the kit and its cached models.
 */
#include "core/house_triggers.h"
#include "loot/door.h"
#include "opponents/heist/alarm_sources.h"
#include "opponents/heist/cameras.h"
#include "opponents/heist/device_locks.h"
#include "opponents/heist/power_box.h"
#include "opponents/heist/relay_hack.h"
#include "opponents/player_detection.h"
#include "platform/audio/audio_source.h"
#include "platform/kits/first_person/breakable_glass.h"
#include "platform/kits/minimap/map_item.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/room.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/world_text.h"
#include "scenes/city/characters.h"
#include "scenes/city/city.h"
#include "scenes/city/heist/heists.h"
#include "scenes/city/heist/security_kit.h"
#include "scenes/city/shops.h"
#include "scenes/models/arms.h"
#include "scenes/models/car_shape.h"
#include "scenes/models/door_lock.h"
#include "vehicles/player_car.h"

namespace morvane {
namespace {

constexpr int kAimAtCameraHint = 44;
constexpr int kJewelleryPowerCutHint = 52;
constexpr int kFindJewelleryBoxHint = 53;

constexpr Vec3 kWallDevice{0.3f, 0.4f, 0.12f};
// Half the device's depth is 0.06, so text at 0.064 stands just proud of its face.
constexpr Vec3 kOnDisplay{0, 0.1f, 0.064f};

/// Makes the shop's front door and all its panes breakable, each with an alarm on those wires.
void AlarmGlass(const Building& shop, CutTheWires& wires) {
  constexpr int kAlarmSeconds = 100;
  for (const BuildingLeaf& leaf : shop.leaves) {
    // A leaf counts if it is a pane or if its name begins with "front door", so "front door 2"
    // would be included while inner doors are passed over.
    if (leaf.layout.kind != LeafKind::Pane && !leaf.layout.name.starts_with("front door")) continue;
    Object& glass = *leaf.object;
    glass.Add<PoliceCallForSupperMarkeet>().time = kAlarmSeconds;
    // The lambda refers to the object itself and not to the loop's leaf, as it runs long after the
    // loop has ended.
    MakeBreakable(leaf).broken.Add([&glass](Vec3) { PoliceCallForSupperMarkeet::RaiseOn(glass); });
    wires.Glasses.push_back(glass);
  }
}

/// A zone before the shop's door that points to the power box, for as long as that is live.
void AddPowerBoxHint(const Building& shop, const CutTheWires& wires, int hint) {
  // Reaches from 2 to 5 metres out from the entrance along -z, stands on the ground and is 12
  // metres wide.
  constexpr BoxForm kBeforeDoor{.size = {12, 3, 3}, .center = {0, 1.5f, -3.5f}};
  // As a child of the live zone's object it is switched off along with that, yet its pose is set
  // in the world, so it stays at the entrance wherever the box hangs. BMFColider must be set by
  // now, which AddPowerBox does.
  Object& zone = wires.BMFColider->Owner().AddChild("powerBoxHint");
  zone.SetPose(shop.Spot("entrance").object->Position(), shop.root->Rotation());
  MakeSensor(zone, kBeforeDoor);
  zone.Add<showInstructionPHouse>().instruction = hint;
}

/// He walks the plan's marks "patrol 1", "patrol 2" and so on.
void AddGuard(const City& city, const Building& building) {
  // The map puts the marks in order of name, whatever their order in the plan. Names compare as
  // text, which matches the numbers from 1 to 9. Of two marks with the same name the later one
  // counts.
  std::map<std::string, Vec3> marks;
  for (const BuildingSpot& spot : building.spots) {
    if (spot.layout.name.starts_with("patrol")) marks[spot.layout.name] = spot.object->Position();
  }
  std::vector<Vec3> round;
  for (const auto& [name, point] : marks) round.push_back(point);
  AddArmedGuard(city, World::Get().Create(building.root->Name() + " guard"), round);
}

void SecureSupermarket(const City& city, SecurityKit& kit) {
  const Building& market = city.buildings.at("supermarket");
  CutTheWires& wires = kit.AddPowerBox(*market.Spot("power box").object, "electric", false);
  wires.isSuperMarket = true;
  AlarmGlass(market, wires);
  AddGuard(city, market);
  for (const DataNode& entry : kit.layout["supermarket"]["cameras"].Items()) {
    Object& camera = kit.AddCamera(*market.root, entry);
    // Child 0 is the lens, which AddCamera adds first and which carries the cone and the sensor.
    camera.Child(0).Add<CaAiSuperMarkeet>();
    wires.cameras.push_back(camera);
  }
  // The plan's first room is taken to be the shop floor, so the supermarket's rooms must begin
  // with it.
  const Bounds shopFloor = market.rooms.front()->bounds;
  Object& inside = market.root->AddChild("shopFloor");
  // Half a metre is taken off at each side, which keeps the sensor from reaching through the
  // walls.
  MakeSensor(inside, BoxForm{shopFloor.Size() - 1.0f, shopFloor.Center()});
  inside.Add<PlayLightForSupperMarkeet>();
}

void SecureJewelleryShop(const City& city, SecurityKit& kit) {
  const Building& shop = city.buildings.at("jewellery");
  // The name is the alarm class's own constant, so the two cannot drift apart. AlarmGlass goes by
  // the names in the plan and still finds the door.
  shop.Leaf("front door")
      .object->Parent()
      ->SetName(std::string(PoliceCallForSupperMarkeet::kJewelleryGlass));
  CutTheWires& wires = kit.AddPowerBox(*shop.Spot("power box").object, "electric_j", false);
  wires.Instruction = kJewelleryPowerCutHint;
  AlarmGlass(shop, wires);
  AddPowerBoxHint(shop, wires, kFindJewelleryBoxHint);
}

/// A hand that holds a card up to what `camera` looks at, and withdraws on the bool "back".
Object& AddCardHand(const City& city, const Camera& camera) {
  constexpr Vec3 kAtReader{-0.16f, 0.03f, 0.1f};
  constexpr Vec3 kAway{0.1f, -0.3f, -0.1f};
  constexpr float kSeconds = 0.4f;
  Object& hand = camera.Owner().AddChild("hand");
  hand.SetLocalPosition(kAtReader);
  city.armsKit->Dress(hand.AddChild("arms"), "card");
  // The track begins at no offset, so the hand leaves from kAtReader and does not jump when the
  // clip starts.
  const Clip withdraw{.seconds = kSeconds,
                      .tracks = {{.offset = {.keys = {{0, {}}, {kSeconds, kAway}}}}}};
  // No transition leads from "back" to "held", so clearing the bool does not bring the hand up
  // again.
  hand.Add<Animator>(AnimatorGraph{.states = {{"held"}, {"back", MakeClip(withdraw)}},
                                   .transitions = {{"held", "back", {If("back")}}}});
  hand.SetActive(false);
  return hand;
}

void SecureClub(const City& city, SecurityKit& kit) {
  constexpr Vec3 kCloseUp{0, 0.04f, 0.66f};
  constexpr float kLetterHeight = 0.034f;
  const Building& club = city.buildings.at("club");
  Object& reader = kit.AddPart(*club.Spot("card reader").object, "cardReader");
  MakeUsableBox(reader, kWallDevice);
  AddVoice(reader, "beep");
  auto& lock = reader.Add<CardLockMachine>();
  lock.camera = AddCloseUpCamera(reader, kCloseUp);
  // The camera must be set before this, as the hand hangs on the camera's owner.
  lock.hand = AddCardHand(city, *lock.camera);
  lock.Text = AddDisplay(reader, "Locked", kOnDisplay, kLetterHeight);
  lock.Particle = AddSparkle(reader, "Particle", kWallDevice.x);
  lock.redLamp = kit.AddPart(reader, "redLamp");
  lock.greenLamp = kit.AddPart(reader, "greenLamp");
  // The reader starts out locked, with the red lamp showing.
  lock.greenLamp->SetActive(false);
  lock.doors = {club.Leaf("front door").object->Get<Door>()};
  AddGuard(city, club);
}

// Puts a keypad on the building's "keypad" mark and returns its lock, so that the caller can say
// what it opens. The lock sits on a child of its own, apart from the mesh on the mark. Lock can be
// any component with a hackingimg list that takes textures.
template <class Lock>
Lock& AddKeypad(const Building& building, SecurityKit& kit) {
  constexpr Vec2 kScreenSize{0.17f, 0.075f};
  Object& mark = *building.Spot("keypad").object;
  mark.Add<MeshRenderer>(kit.Model("keypad"));
  Object& keys = mark.AddChild("keypadLock");
  MakeUsableBox(keys, kWallDevice);
  Object& screen = keys.AddChild("screen");
  screen.SetLocalPosition(kOnDisplay);
  screen.SetLocalRotation(FromYaw(180));
  screen.Add<SpriteRenderer>(nullptr, kScreenSize);
  // It has no picture yet, so it stays hidden until there is one to show.
  screen.SetActive(false);

  auto& lock = keys.Add<Lock>();
  for (const char* code : {"4 8 1 5", "9 0 3 7", "2 6 7 1"}) {
    lock.hackingimg.push_back(ScreenPicture(code, Rgb(0x58FF88)));
  }
  return lock;
}

void SecureAdamHouse(const City& city, SecurityKit& kit) {
  const Building& house = city.buildings.at("adam");
  for (Door* door : house.root->AllInChildren<Door>()) {
    // Without the usable tag a locked home door no longer counts as something to use.
    if (door->doorTyp == DoorType::HomeDoor && door->InitialyLocked)
      door->Owner().SetTag(kUntagged);
  }
  Object& frontDoor = *house.Leaf("front door").object;
  // This must follow the loop. If the lock were cleared first, the loop would pass the front door
  // by and leave its tag as it was.
  frontDoor.Get<Door>().InitialyLocked = false;
  AddKeypad<DoorOpenWithHackingDevice>(house, kit).door = frontDoor;
}

void SecureTruckGarage(const City& city, SecurityKit& kit) {
  constexpr float kRiseSeconds = 1.5f;
  ReferanceManager& refs = city.refs;
  const Building& garage = city.buildings.at("truck_garage");
  const BuildingLeaf& gate = garage.Leaf("garage gate");
  const Clip rise{.seconds = kRiseSeconds,
                  .tracks = {{.offset = {.keys = {{0, {}}, {kRiseSeconds, gate.layout.slide}}}}}};
  // No transition joins the two states, so the graph does not open the gate by itself; the second
  // state has to be played by name.
  gate.object->Add<Animator>(
      AnimatorGraph{.states = {{"Shut"}, {"OpenGarageGate", MakeClip(rise)}}});
  refs.garageGate = gate.object;
  refs.GarageGateSound = AddVoice(*gate.object, "gate");

  auto& keypad = AddKeypad<HackingDevice>(garage, kit);
  keypad.SetStartOrder(start_order::kAfterLoad);
  keypad.OffroadTruckMapIcon = refs.offroadTruck->Get<MapItem>();
  Object& camera = kit.AddCamera(*garage.root, kit.layout["truck_garage"]["camera"]);
  camera.Child(0).Add<CctvCamera>();
  // AddCamera gives this zone its name and a radius of 13 metres, so the hint belongs to anyone
  // that near the camera.
  Object& surroundings = *camera.FindDescendant(PlayerDetection::kCameraZone);
  surroundings.Add<showInstructionPHouse>().instruction = kAimAtCameraHint;
}

/// One, two or three arcs above a point.
TexturePtr SignalPicture(int arcs) {
  constexpr int kSize = 96;
  constexpr float kArcSpacing = 21;
  constexpr float kHalfWidth = 6;
  Image picture(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Measured from a point 21 pixels above the bottom edge. Rows count downwards, so y is
      // turned round to grow upwards.
      const Vec2 fromFob(x - kSize / 2, kSize - kArcSpacing - y);
      // The nearest ring, at most the last one wanted. At 40 pixels out, 40 / 21 rounds to ring 2,
      // and inside is 6 - |40 - 42| = 4, which is drawn. With one arc the ring is held to 1, and 6
      // - |40 - 21| = -13 leaves the pixel empty.
      const float arc = std::min<float>(std::round(glm::length(fromFob) / kArcSpacing), arcs);
      const float inside = kHalfWidth - std::abs(glm::length(fromFob) - arc * kArcSpacing);
      // Ring 0 is the dot at the fob and is drawn all round. The others show within 45 degrees of
      // straight up.
      const bool isInFan = arc == 0 || fromFob.y > std::abs(fromFob.x);
      picture.At(x, y) = ToPixel(Rgb(0x40D8FF, isInFan ? inside : 0));
    }
  }
  return Texture::Create(std::move(picture));
}

void AddKeyFob(const City& city, SecurityKit& kit) {
  constexpr float kSignalReach = 2.4f;
  constexpr float kSignalSize = 0.7f;
  Object& fob = kit.AddPart(*city.buildings.at("hotel").Spot("key fob").object, "keyFob");
  Object& signal = fob.AddChild("signal");
  // Raised by half its size, so that the picture stands on the fob instead of being centred on it.
  signal.SetLocalPosition(kUp * kSignalSize / 2.0f);
  signal.Add<SpriteRenderer>(nullptr, Vec2(kSignalSize)).facesCamera = true;
  MakeUsableBox(fob, Vec3(kSignalSize));
  // A second trigger on the same object: the box is for using the fob, this wider sphere for
  // coming near it.
  fob.Add<SphereCollider>(kSignalReach).SetTrigger(true);
  auto& key = fob.Add<SportsCarKey>();
  key.SetStartOrder(start_order::kAfterLoad);
  // In order of arcs, so index 0 holds the picture with one arc.
  key.signales = {SignalPicture(1), SignalPicture(2), SignalPicture(3)};
}

void LockSportsCar(const City& city) {
  constexpr Vec3 kRoundCar{2.4f, 1.5f, 4.8f};
  Object& car = *city.refs.sportsCar;
  constexpr float kAboveBelt = 0.1f;
  const CarShape shape = CarShape::Load("sports");
  // AddGlints takes y as a height, so the glints hover 0.1 above the car's belt line and spread
  // over its full width and length.
  city.refs.highLighterForSportsCar =
      AddGlints(car, "highLighterForSportsCar",
                {2 * shape.halfWidth, shape.belt + kAboveBelt, 2 * shape.halfLength});
  Object& lock = car.AddChild("sportsCarLock");
  // Centred at half its height, the box stands on the car's origin and reaches from 0 to 1.5.
  MakeUsableBox(lock, kRoundCar, kUp * kRoundCar.y / 2.0f);
  auto& key = lock.Add<SportsCarKey>();
  key.SetStartOrder(start_order::kAfterLoad);
  // The fob has the same component with its default type; this one is the receiving end.
  key.type = HackedDeviceReal::HackeRecive;
  // The driver's door comes first, and so is not one of those that spring open at every load.
  key.usableObjects = car.Get<carAssories>().carDoors;
}

}  // namespace

void AddSecuredPlaces(const City& city, SecurityKit& kit) {
  SecureSupermarket(city, kit);
  SecureJewelleryShop(city, kit);
  SecureClub(city, kit);
  SecureAdamHouse(city, kit);
  SecureTruckGarage(city, kit);
  AddKeyFob(city, kit);
  LockSportsCar(city);
}

}  // namespace morvane
