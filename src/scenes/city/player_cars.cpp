/*
 * Creates the player's three cars and what surrounds them: drivers, smoke, map markers, the chase
 * camera, the controls and two zones that deal with misplaced cars. AddCar numbers a car by how
 * many refs.cars already holds, so the order of the calls decides which model each one gets. The
 * controls are added last, when the handles in refs are filled.
 */
#include "core/layers.h"
#include "platform/kits/minimap/map_item.h"
#include "platform/kits/vehicle/chase_camera.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_system.h"
#include "scenes/city/car_parts.h"
#include "scenes/city/city.h"
#include "scenes/city/drivable_car.h"
#include "scenes/city/player.h"
#include "scenes/city/wreck.h"
#include "scenes/models/people.h"
#include "scenes/screens/car_controls.h"
#include "scenes/screens/map_card.h"
#include "vehicles/parking.h"
#include "vehicles/player_car.h"
#include "vehicles/traffic_cars.h"

namespace morvane {
namespace {

// The figure is part of the car from the start but hidden. Its arrow hangs from it, and so is
// hidden along with it.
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
  // At 16 puffs a second that last 1.6 s, about 26 are in the air at once.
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

Object& AddCar(const City& city, std::string name, Vec3 position, float yaw, People& people) {
  // Taken before the car is appended, so the first gets 0. It also indexes kPlayerCarModels, so
  // there must be no more calls than that has entries.
  const int number = static_cast<int>(city.refs.cars.size());
  const DrivableCar drivable =
      CreateDrivableCar(std::move(name), kPlayerCarModels[number], position, yaw);
  Object& car = drivable.root;
  const CarModel& model = drivable.model;
  auto& parts = car.Add<carAssories>();
  parts.carNumber = number;
  parts.model = kPlayerCarModels[number];
  parts.paint = model.paint;
  parts.changeTag = car;
  parts.player = AddDriver(car, model.shape, people);
  AddCarParts(city, drivable, parts);

  car.Add<CarStarter>();
  car.Add<CarHealth>().carSmoke = AddSmoke(car, model.shape);
  car.Add<MapItem>(MapItem::Marker{.picture = Picture::Named("marker_car"),
                                   .size = 28,
                                   .staysInView = parts.carNumber == kFirstCar,
                                   .order = -1000});
  city.refs.cars.push_back(car);
  return car;
}

/// A record from before there was a truck puts it at the origin.
void AddTruckRescue(const Object& truck) {
  constexpr float kRadius = 3;
  Object& zone = World::Get().Create("OffroadTruckRelocate");
  zone.SetLayer(layers::kPlayerDetection);
  zone.Add<SphereCollider>(kRadius).SetTrigger(true);
  // The zone itself is left at the world's origin. The pose is copied now, so the truck must
  // already stand in its parking spot when this is called.
  auto& rescue = zone.Add<OffroadTruckRelocate>();
  rescue.objectName = truck.Name();
  rescue.relocatePosition = truck.Position();
  rescue.relocateRotaion = truck.Euler();
}

void AddFallCatcher() {
  // Centred at a height of -55, the slab fills -65 to -45 and reaches 700 m from the origin along
  // x and z.
  constexpr Vec3 kSize{1400, 20, 1400};
  Object& catcher = World::Get().Create("CheckCarFall");
  catcher.SetPosition({0, -55, 0});
  catcher.SetLayer(layers::kPlayerDetection);
  catcher.Add<BoxCollider>(kSize).SetTrigger(true);
  catcher.Add<CheckCarFall>();
}

}  // namespace

void AddPlayerCars(const City& city) {
  ReferanceManager& refs = city.refs;
  People people;
  // The spot gives the position but the place gives the yaw, so a parked car faces the way the
  // building's front does.
  const auto parkAt = [&](std::string name, const std::string& place, std::string_view spot) {
    const Vec3 position = city.buildings.at(place).Spot(spot).object->Position();
    return Handle(AddCar(city, std::move(name), position, city.places.Get(place).yaw, people));
  };
  // Must stay the first of the three, as its number 0 selects its model and, by carNumber, its
  // marker's behaviour.
  refs.newCarok = AddCar(city, "newCarok", kCarStartSpot, kCarStartYaw, people);
  refs.offroadTruck = parkAt("offroadTruck", "truck_garage", "truck");
  refs.sportsCar = parkAt("sportsCar", "hotel", "sports car");
  refs.BlastAblecar = WreckTemplate();
  // Takes the first door, so AddCarParts must have given this car at least one.
  refs.CarDoor = refs.newCarok->Get<carAssories>().carDoors.front();
  refs.voskCamera = CreateCarCamera().Owner();
  AddTruckRescue(*refs.offroadTruck);
  AddFallCatcher();
  AddCarControls(city);
}

}  // namespace morvane
