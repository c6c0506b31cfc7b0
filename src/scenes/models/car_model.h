#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/material.h"
#include "platform/scene/handle.h"
#include "scenes/models/car_shape.h"

namespace morvane {

class Object;

/// The objects that show one car. Their origin is the middle of the ground beneath it.
struct CarModel {
  CarShape shape;
  /// This car's own: its "_Color" is the colour of the paintwork.
  MaterialPtr paint;
  Handle<Object> body;
  /// In the order of CarShape::WheelCentres. Each spins about its x axis and steers about y.
  std::vector<Handle<Object>> wheels;

  // Only on a car that opens.

  /// In the order of CarPiece, each with its origin at its hinge.
  std::vector<Handle<Object>> doors;
  Handle<Object> lid;
  Handle<Object> driverSeat;
};

struct CarModelOptions {
  /// Gives it separate doors, a lid and a driver's seat: for the cars that the player uses.
  bool opens = false;
  /// By default the model's own.
  std::optional<Color> color;
};

/// Builds a model of data/models/cars.json under `parent`, with no colliders.
CarModel AddCarModel(Object& parent, std::string_view model, const CarModelOptions& options = {});

// What the bake and AddCarModel agree on.

inline constexpr std::string_view kCarMeshFile = "cars/cars.meshes";
/// `part` is "whole", "wheel" or the number of a CarPiece.
std::string CarMeshName(std::string_view model, std::string_view part, bool isNear);

}  // namespace morvane
