#pragma once

#include <string>
#include <string_view>

#include "scenes/models/car_model.h"

namespace morvane {

class ChaseCamera;
class VehicleController;

/// By car number.
inline constexpr std::string_view kPlayerCarModels[] = {"saloon", "truck", "sports"};

/// One of the player's cars. Its root carries the hull, on the vehicle layer, and the whole vehicle
/// kit; the parts that make it go are disabled, so that it stands parked.
struct DrivableCar {
  Object& root;
  CarModel model;
  VehicleController& controller;
};

/// `model` names an entry of both data/models/cars.json and data/vehicles.json.
DrivableCar CreateDrivableCar(std::string name, std::string_view model, Vec3 position, float yaw);
/// Adds the solid form of a car's body and cabin.
void AddCarHull(Object& car, const CarShape& shape);
/// The view and the ears of someone who drives: the object "voskCamera", hidden.
ChaseCamera& CreateCarCamera();

}  // namespace morvane
