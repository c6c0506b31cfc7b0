#include "platform/kits/minimap/map_item.h"
#include "platform/kits/vehicle/chase_camera.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_system.h"
#include "scenes/city/car_parts.h"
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
