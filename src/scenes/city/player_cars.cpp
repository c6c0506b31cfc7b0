#include "platform/kits/vehicle/vehicle_input.h"
#include "scenes/city/city.h"
#include "scenes/city/drivable_car.h"
#include "scenes/city/player.h"
#include "scenes/screens/touch_controls.h"

namespace morvane {
namespace {

constexpr Vec3 kStartSpot{-400.6f, 0, 25.3f};

Object& ParkBefore(const Place& place, std::string name, std::string_view model) {
  constexpr float kInsideLot = 3;
  const Vec3 spot = place.Gate() - FromYaw(place.yaw) * kForward * kInsideLot;
  return CreateDrivableCar(std::move(name), model, spot, place.yaw).root;
}

}  // namespace

void AddPlayerCars(const City& city) {
  ReferanceManager& refs = city.refs;
  refs.newCarok = CreateDrivableCar("newCarok", "saloon", kStartSpot, 90).root;
  refs.offroadTruck = ParkBefore(city.places.Get("truck_garage"), "offroadTruck", "truck");
  refs.sportsCar = ParkBefore(city.places.Get("hotel"), "sportsCar", "sports");
  refs.cars = {refs.newCarok, refs.offroadTruck, refs.sportsCar};
  CreateCarCamera();

  refs.CarControles = AddRect(city.hud, "CarControles");
  refs.CarControles->SetActive(false);
  const CarArrows arrows = AddCarArrows(*refs.CarControles);
  for (const Handle<Object> car : refs.cars) {
    car->Get<VehicleInput>().readArrows = [arrows] {
      return ArrowState{arrows.gas.IsHeld(), arrows.brake.IsHeld(), arrows.left.IsHeld(),
                        arrows.right.IsHeld()};
    };
  }
}

}  // namespace morvane
