#include <algorithm>

#include "core/layers.h"
#include "loot/door.h"
#include "platform/kits/minimap/map_item.h"
#include "platform/kits/vehicle/chase_camera.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "scenes/city/city.h"
#include "scenes/city/drivable_car.h"
#include "scenes/city/player.h"
#include "scenes/models/people.h"
#include "scenes/screens/car_controls.h"
#include "scenes/screens/map_card.h"
#include "vehicles/player_car.h"

namespace morvane {
namespace {

constexpr Vec3 kStartSpot{-400.6f, 0, 25.3f};
constexpr const char* kDoorNames[] = {"frontDoor", "passengerDoor", "rearLeftDoor",
                                      "rearRightDoor"};
constexpr int kFrontDoors = 2;

/// The use ray passes through a car's hull. This keeps it from reaching something inside, except
/// while a door stands open.
class BehindDoors : public Component {
 public:
  explicit BehindDoors(std::vector<Handle<Object>> doors) : doors_(std::move(doors)) {}

  void OnFrame() override {
    Owner().Get<Collider>().SetEnabled(
        std::ranges::any_of(doors_, [](Handle<Object> door) { return door->Get<Door>().isOpen; }));
  }

 private:
  std::vector<Handle<Object>> doors_;
};

/// For the same reason, a lid that is shut takes the aim for the whole trunk.
class TrunkCover : public Component {
 public:
  TrunkCover(const BoxForm& shut, const BoxForm& open) : shut_(shut), open_(open) {}

  void OnFrame() override {
    const Door& lid = Owner().Get<Door>();
    const bool isShut = !lid.isOpen && !lid.playDoorAnimation;
    if (std::exchange(isShut_, isShut) == isShut) return;
    Owner().Get<Collider>().SetForm(isShut ? shut_ : open_);
  }

 private:
  BoxForm shut_;
  BoxForm open_;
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
  const int entrances = std::ssize(model.doors) > kFrontDoors ? kFrontDoors : 1;
  for (int index = 0; index < std::ssize(model.doors); ++index) {
    Object& leaf = *model.doors[index];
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
  Hang(lid, DoorType::CarTrunk, shape.OpenAngles(CarPiece::Lid).x).isCar = true;
  parts.carDoors.push_back(lid);
  if (shape.offRoad) return;

  const Bounds trunk = shape.Trunk();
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

Object& AddDriver(Object& car, const CarShape& shape, People& people) {
  constexpr Vec3 kFromCushion{0, -0.3f, -0.02f};
  constexpr float kSize = 0.85f;
  Object& driver = car.AddChild("driver");
  driver.SetActive(false);
  driver.SetLocalPosition(shape.Seats().front() + kFromCushion);
  driver.SetLocalScale(Vec3(kSize));
  people.Dress(driver, "thief");
  people.Animate(driver, "drive");
  AddPlayerArrow(driver);
  return driver;
}

Object& AddSmoke(Object& car, const CarShape& shape) {
  Object& smoke = car.AddChild("carSmoke");
  smoke.SetActive(false);
  smoke.SetLocalPosition({0, shape.nose, shape.axle});
  smoke.Add<ParticleSystem>(ParticleSettings{.rate = 16,
                                             .startLifetime = 1.6f,
                                             .radius = 0.25f,
                                             .speed = 1.5f,
                                             .startSize = 0.5f,
                                             .endSize = 1.8f,
                                             .startColor = Rgb(0x44444C, 0.7f),
                                             .endColor = Rgb(0x8A8A92, 0)});
  return smoke;
}

Object& Equip(const City& city, const DrivableCar& drivable, People& people) {
  Object& car = drivable.root;
  const CarModel& model = drivable.model;
  auto& parts = car.Add<carAssories>();
  parts.carNumber = static_cast<int>(city.refs.cars.size());
  parts.changeTag = car;
  parts.carSeat = model.driverSeat;
  parts.getInCar = AddGetInTarget(car, model);
  parts.player = AddDriver(car, model.shape, people);
  AddDoors(model, parts);
  AddLid(model, parts);

  car.Add<CarStarter>();
  car.Add<CarHealth>().carSmoke = AddSmoke(car, model.shape);
  car.Add<MapItem>(MapItem::Marker{.picture = Picture::Named("marker_car"),
                                   .size = 28,
                                   .staysInView = parts.carNumber == kFirstCar,
                                   .order = -1000});
  city.refs.cars.push_back(car);
  return car;
}

DrivableCar ParkAt(const City& city, const std::string& placeId, std::string_view spot,
                   std::string name, std::string_view model) {
  return CreateDrivableCar(std::move(name), model,
                           city.buildings.at(placeId).Spot(spot).object->Position(),
                           city.places.Get(placeId).yaw);
}

void AddFallCatcher() {
  constexpr Vec3 kSize{1400, 20, 1400};
  Object& catcher = World::Get().Create("CheckCarFall");
  catcher.SetPosition({0, -55, 0});
  catcher.Add<BoxCollider>(kSize);
  catcher.Add<CheckCarFall>();
}

}  // namespace

void AddPlayerCars(const City& city) {
  ReferanceManager& refs = city.refs;
  People people;
  refs.newCarok = Equip(city, CreateDrivableCar("newCarok", "saloon", kStartSpot, 90), people);
  refs.offroadTruck =
      Equip(city, ParkAt(city, "truck_garage", "truck", "offroadTruck", "truck"), people);
  refs.sportsCar = Equip(city, ParkAt(city, "hotel", "sports car", "sportsCar", "sports"), people);
  refs.CarDoor = refs.newCarok->Get<carAssories>().carDoors.front();
  refs.voskCamera = CreateCarCamera().Owner();
  AddFallCatcher();
  AddCarControls(city);
}

}  // namespace morvane
