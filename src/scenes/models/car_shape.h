#pragma once

#include <string_view>
#include <vector>

#include "platform/storage/data_file.h"

namespace morvane {

/// The parts of a car that are meshes of their own, so that they can move or light up.
enum class CarPiece {
  Body,
  FrontLeftDoor,
  FrontRightDoor,
  RearLeftDoor,
  RearRightDoor,
  Lid,
  DriverSeat,
  Count,
};

/// A car's entry in data/models/cars.json, after the entries of the cars that it is like.
std::vector<DataNode> CarLineage(std::string_view model);

/// A car's proportions, and the places on it that follow from them. Heights count from the ground,
/// and lengths from the car's middle towards its nose. The driver sits on the left.
struct CarShape {
  static CarShape Load(std::string_view model);

  float halfLength = 0;
  float halfWidth = 0;
  /// By what share the body narrows towards its ends.
  float taper = 0;
  /// How far the wings bulge above the wheels.
  float flare = 0;
  float axle = 0;
  float wheelRadius = 0;
  // Heights: the body's lower edge, the windows' lower edge, the two ends and the roof.
  float sill = 0;
  float belt = 0;
  float nose = 0;
  float tail = 0;
  float roof = 0;
  // Where the cabin begins and ends, at the belt and at the roof.
  float cabinFront = 0;
  float cabinRear = 0;
  float roofFront = 0;
  float roofRear = 0;
  /// Where the front doors end.
  float pillar = 0;
  float rearPillarWidth = 0;
  /// How much narrower than the body the roof is, on each side.
  float roofInset = 0;
  float trunkFloor = 0;
  int doors = 4;
  /// Has fat tyres, and an open bed with a tailgate in place of a trunk with a lid.
  bool offRoad = false;

  float ArchRadius() const;
  float TyreWidth() const;
  /// Where the rear doors end, just ahead of the rear wheels.
  float RearDoorEnd() const;
  bool Has(CarPiece piece) const;

  /// Front left, front right, rear left, rear right.
  std::vector<Vec3> WheelCentres() const;
  /// The middle of each cushion's top: the driver's, then the others in the order of the doors.
  std::vector<Vec3> Seats() const;
  /// The room for loot.
  Bounds Trunk() const;
  /// What a piece turns about; its mesh has its origin there.
  Vec3 Hinge(CarPiece piece) const;
  /// The Euler angles of a door or the lid when it stands open.
  Vec3 OpenAngles(CarPiece piece) const;
};

}  // namespace morvane
