/*
 * Fits a built car with the parts a player can aim at and use. AddCarParts makes the way in first,
 * then hangs the doors and the lid, then furnishes the seat places and the trunk, filling `parts`
 * and the shared refs as it goes. Nearly every part goes through MakeUsable, and the collider it
 * adds is the one that BehindDoors and TrunkCover later switch or reshape frame by frame. The
 * sports car leaves early, with a single seat place and no trunk place.
 */
#include "scenes/city/car_parts.h"

#include <algorithm>

#include "core/layers.h"
#include "loot/door.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "scenes/city/city.h"
#include "scenes/city/loot_gear.h"
#include "scenes/models/catalogue.h"
#include "scenes/models/shape_builder.h"
#include "vehicles/car_bag.h"
#include "vehicles/player_car.h"

namespace morvane {
namespace {

constexpr const char* kDoorNames[] = {"frontDoor", "passengerDoor", "rearLeftDoor",
                                      "rearRightDoor"};
constexpr int kFrontDoors = 2;

/// The use ray passes through a car's hull. This keeps it from reaching something inside, except
/// while a door stands open.
class BehindDoors : public Component {
 public:
  // Takes the door leaves, not their Door components: AddGetInTarget builds one of these before
  // AddDoors has hung the doors.
  explicit BehindDoors(std::vector<Handle<Object>> doors) : doorObjects_(std::move(doors)) {}

  // Every part of every car asks each frame, so the components are looked up once.
  void OnStart() override {
    collider_ = Owner().Get<Collider>();
    // The lookup has to wait for the start, when Hang has given each leaf its Door.
    for (const Handle<Object> door : doorObjects_) doors_.emplace_back(door->Get<Door>());
  }

  // One open door of the car is enough to expose the part. With no doors in the list the collider
  // stays off.
  void OnFrame() override {
    collider_->SetEnabled(
        std::ranges::any_of(doors_, [](Handle<Door> door) { return door->isOpen; }));
  }

 private:
  std::vector<Handle<Object>> doorObjects_;
  std::vector<Handle<Door>> doors_;
  Handle<Collider> collider_;
};

/// For the same reason, a lid that is shut takes the aim for the whole trunk.
class TrunkCover : public Component {
 public:
  TrunkCover(const BoxForm& shut, const BoxForm& open) : shut_(shut), open_(open) {}

  void OnFrame() override {
    const Door& lid = Owner().Get<Door>();
    // A lid on the move counts as open, so the cover comes back when the closing swing has ended.
    const bool isShut = !lid.isOpen && !lid.playDoorAnimation;
    // The exchange stores the new state and returns the old one, so the form is set just on the
    // frames where the state changes.
    if (std::exchange(isShut_, isShut) == isShut) return;
    Owner().Get<Collider>().SetForm(isShut ? shut_ : open_);
  }

 private:
  BoxForm shut_;
  BoxForm open_;
  // Matches the form that Hang gives the collider, the lid's own bounds. A lid that begins shut
  // therefore shows up as a change on the first frame, and gets its cover then.
  bool isShut_ = false;
};

BoxForm FormOf(const Bounds& bounds) {
  return {bounds.Size(), bounds.Center()};
}

Bounds MeshBounds(const Object& piece) {
  return piece.Get<MeshRenderer>().GetMesh()->LocalBounds();
}

void MakeUsable(Object& object, const BoxForm& form) {
  object.SetLayer(layers::kDefault);
  object.SetTag(kUsableTag);
  object.Add<BoxCollider>(form.size, form.center).SetTrigger(true);
}

// Splits the signed angle into size and direction: -70 gives a swing of 70 and a direction of -1,
// while 0 gives 0 for both. The collider takes the bounds of the leaf's mesh, so the leaf must
// already have its MeshRenderer.
Door& Hang(Object& leaf, DoorType type, float openAngle) {
  MakeUsable(leaf, FormOf(MeshBounds(leaf)));
  auto& door = leaf.Add<Door>();
  door.doorTyp = type;
  door.swing = std::abs(openAngle);
  door.doorDiraction = glm::sign(openAngle);
  return door;
}

// With a rear bench for the bags, both front doors let the driver in.
void AddDoors(const CarModel& model, carAssories& parts) {
  // A four-door car gets two entrances, indices 0 and 1; a two-door car gets one, index 0.
  const int entrances = std::ssize(model.doors) > kFrontDoors ? kFrontDoors : 1;
  for (int index = 0; index < std::ssize(model.doors); ++index) {
    Object& leaf = *model.doors[index];
    // Relies on model.doors having the same order as the CarPiece values that follow
    // FrontLeftDoor, and on kDoorNames having a name for each door.
    const auto piece = static_cast<CarPiece>(static_cast<int>(CarPiece::FrontLeftDoor) + index);
    leaf.SetName(kDoorNames[index]);
    Door& door = Hang(leaf, DoorType::CarDoor, model.shape.OpenAngles(piece).y);
    if (index < entrances) door.getCarObject = parts.getInCar;
    parts.carDoors.push_back(leaf);
  }
}

void AddLid(const CarModel& model, carAssories& parts) {
  constexpr float kWall = 0.15f;
  const CarShape& shape = model.shape;
  Object& lid = *model.lid;
  lid.SetName("trunkLid");
  // The lid turns about x, where the doors turn about y.
  Hang(lid, DoorType::CarTrunk, shape.OpenAngles(CarPiece::Lid).x).isCar = true;
  parts.carDoors.push_back(lid);
  if (shape.offRoad) return;

  const Bounds trunk = shape.Trunk();
  // The collider's centre is relative to the lid, hence the subtraction. The wall is added on both
  // sides, so a trunk 1.0 wide gets a cover 1.3 wide.
  const BoxForm cover{trunk.Size() + 2 * kWall, trunk.Center() - lid.LocalPosition()};
  lid.Add<TrunkCover>(cover, FormOf(MeshBounds(lid)));
}

Object& AddGetInTarget(Object& car, const CarModel& model) {
  Object& target = car.AddChild("getInCar");
  MakeUsable(target, FormOf(MeshBounds(*model.driverSeat)));
  target.Add<GetInTheCar>();
  target.Add<BehindDoors>(model.doors);
  return target;
}

/// Pale, since the texture of each bag gives it its colour.
MeshPtr BuildBackpack() {
  constexpr Surface kCloth{.color = Rgb(0xD8D0B8)};
  constexpr Surface kStrap{.color = Rgb(0x4A3A30)};
  ShapeBuilder shapes;
  const auto leaning = shapes.Turned({-12, 0, 0});
  shapes.AddBevelledBox({0, 0.2f, 0}, {0.32f, 0.4f, 0.2f}, 0.06f, kCloth);
  shapes.AddBevelledBox({0, 0.36f, 0.02f}, {0.33f, 0.13f, 0.22f}, 0.045f, kCloth.Shaded(0.75f));
  shapes.AddBevelledBox({0, 0.13f, 0.11f}, {0.24f, 0.17f, 0.08f}, 0.025f, kCloth.Shaded(0.85f));
  for (const float side : {-1.0f, 1.0f}) {
    shapes.AddBevelledBox({side * 0.17f, 0.13f, 0}, {0.06f, 0.17f, 0.13f}, 0.02f,
                          kCloth.Shaded(0.85f));
    shapes.AddBevelledBox({side * 0.08f, 0.31f, 0.13f}, {0.03f, 0.15f, 0.015f}, 0.005f, kStrap);
  }
  return Mesh::Create(shapes.Build());
}

Object& AddBoxModel(Object& place, const CarModel& model) {
  constexpr float kFitsTheSeat = 0.85f;
  Object& box = place.AddChild("box");
  box.SetActive(false);
  box.SetLocalRotation(FromYaw(90));
  box.SetLocalScale(Vec3(kFitsTheSeat));
  box.Add<MeshRenderer>(Catalogue().Model("Cardboard box"));

  // A child of the box, so it shares the box's turn and scale: the centre at 0.36 ends up 0.306
  // above the box's origin.
  Object& lid = box.AddChild("carBox");
  MakeUsable(lid, {.size = {0.25f, 0.14f, 0.2f}, .center = {0, 0.36f, 0}});
  lid.Add<CARbOX>();
  lid.Add<BehindDoors>(model.doors);
  return box;
}

// Without a bag the backpack model starts hidden and bagNumber is 0. The cardboard box starts
// hidden either way.
CarBag& AddSeatPlace(const DrivableCar& car, int number, Vec3 cushion, std::optional<int> bag) {
  // The middle place is aimed at over its neighbours.
  const float height = cushion.x == 0 ? 0.5f : 0.3f;
  Object& place = car.root.AddChild("bag" + std::to_string(number));
  place.SetLocalPosition(cushion);
  // Raising the centre by half the height rests the box on the cushion: a height of 0.5 puts it at
  // 0.25.
  MakeUsable(place, {.size = {0.4f, height, 0.5f}, .center = kUp * height / 2.0f});
  place.Add<BehindDoors>(car.model.doors);
  place.Add<AudioSource>(LoadSound("drop_small"));

  Object& model = place.AddChild("bag");
  model.SetActive(bag.has_value());
  model.Add<MeshRenderer>(BuildBackpack());
  AddBoxModel(place, car.model);
  auto& seat = place.Add<CarBag>();
  seat.bagNumber = bag.value_or(0);
  return seat;
}

/// Left, right and middle. The second bag starts in the first car, and the third in the truck.
std::array<Handle<CarBag>, 3> AddRearBench(const DrivableCar& car, carAssories& parts) {
  const std::vector<Vec3> seats = car.model.shape.Seats();
  // The front seats come first in the list, so 2 and 3 are the outer rear ones. A model with fewer
  // seats throws here.
  const Vec3 left = seats.at(kFrontDoors);
  const Vec3 right = seats.at(kFrontDoors + 1);
  // Car 0 gets places 1 to 3, and car 1 gets 4 to 6.
  const int first = 1 + 3 * parts.carNumber;
  const std::array<Handle<CarBag>, 3> bench{
      AddSeatPlace(car, first, left, {}), AddSeatPlace(car, first + 1, right, parts.carNumber + 1),
      AddSeatPlace(car, first + 2, (left + right) / 2.0f, {})};
  parts.bag1 = bench[0]->Owner();
  parts.bag2 = bench[1]->Owner();
  parts.bag3 = bench[2]->Owner();
  return bench;
}

}  // namespace

void AddCarParts(const City& city, const DrivableCar& car, carAssories& parts) {
  ReferanceManager& refs = city.refs;
  const CarShape& shape = car.model.shape;
  parts.carSeat = car.model.driverSeat;
  // Must come before AddDoors, which hands this target to the front doors.
  parts.getInCar = AddGetInTarget(car.root, car.model);
  AddDoors(car.model, parts);
  AddLid(car.model, parts);
  if (parts.carNumber == kSportsCar) {
    refs.bag7 = AddSeatPlace(car, 7, shape.Seats().back(), {});
    parts.bag1 = refs.bag7->Owner();
    return;
  }

  // The names follow the order in which AddRearBench returns the places, with the middle one last.
  // The first car fills bag1 to bag3, and another car bag4 to bag6.
  const auto [left, right, middle] = AddRearBench(car, parts);
  (parts.carNumber == kFirstCar ? std::tie(refs.bag1, refs.bag2, refs.bag3)
                                : std::tie(refs.bag4, refs.bag5, refs.bag6)) =
      std::tie(left, right, middle);
  const Vec3 floor{0, shape.trunkFloor, shape.Trunk().Center().z};
  parts.carTrunck = AddTrunkPlace(city, car.root, parts.carNumber, floor);
}

}  // namespace morvane
