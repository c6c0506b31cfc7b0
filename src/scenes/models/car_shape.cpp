/*
 * Reads a car's measurements from its data and works out the places that depend on them: wheels,
 * seats, trunk, hinges and opening angles. Loading lays the entries of a lineage over one another,
 * the most general first, so that the car's own values win. Nothing derived is stored, so each
 * method reflects the measurements as they are when it is called. In the results x is negative on
 * the left, y rises from the ground and z grows towards the nose.
 */
#include "scenes/models/car_shape.h"

namespace morvane {
namespace {

constexpr float kArchGap = 0.07f;
constexpr float kArchRim = 0.01f;
constexpr float kSeatSpacing = 0.42f;
constexpr float kSeatBelowBelt = 0.43f;
constexpr float kDoorSwing = 62;

float SideOf(CarPiece door) {
  return door == CarPiece::FrontLeftDoor || door == CarPiece::RearLeftDoor ? -1 : 1;
}

void ReadInto(CarShape& shape, const DataNode& node) {
  const std::pair<const char*, float*> lengths[] = {
      {"halfLength", &shape.halfLength},
      {"halfWidth", &shape.halfWidth},
      {"taper", &shape.taper},
      {"flare", &shape.flare},
      {"axle", &shape.axle},
      {"wheelRadius", &shape.wheelRadius},
      {"sill", &shape.sill},
      {"belt", &shape.belt},
      {"nose", &shape.nose},
      {"tail", &shape.tail},
      {"roof", &shape.roof},
      {"cabinFront", &shape.cabinFront},
      {"cabinRear", &shape.cabinRear},
      {"roofFront", &shape.roofFront},
      {"roofRear", &shape.roofRear},
      {"pillar", &shape.pillar},
      {"rearPillarWidth", &shape.rearPillarWidth},
      {"roofInset", &shape.roofInset},
      {"trunkFloor", &shape.trunkFloor},
  };
  // A key that the node lacks keeps what an earlier entry set, so an entry lists only its
  // differences.
  for (const auto& [key, length] : lengths) *length = node.Or(key, *length);
  shape.doors = node.Or("doors", shape.doors);
  shape.offRoad = node.Or("offRoad", shape.offRoad);
}

}  // namespace

std::vector<DataNode> CarLineage(std::string_view model) {
  static const DataNode cars = DataNode::Load("models/cars.json")["cars"];
  const DataNode car = cars[model];
  std::vector<DataNode> lineage;
  // The recursion returns ancestors first and the car itself goes last, the order that Load needs.
  // A chain of "like" has to end, or this would never return.
  if (car.Has("like")) lineage = CarLineage(car["like"].As<std::string>());
  lineage.push_back(car);
  return lineage;
}

CarShape CarShape::Load(std::string_view model) {
  CarShape shape;
  for (const DataNode& car : CarLineage(model)) {
    if (car.Has("shape")) ReadInto(shape, car["shape"]);
  }
  return shape;
}

float CarShape::ArchRadius() const {
  return wheelRadius + kArchGap;
}

float CarShape::TyreWidth() const {
  return offRoad ? 0.4f : 0.29f;
}

float CarShape::RearDoorEnd() const {
  // The rear axle is at -axle. With an axle of 1.3 and a wheel radius of 0.33 the doors end at
  // -1.3 + 0.4 + 0.01 = -0.89.
  return -axle + ArchRadius() + kArchRim;
}

bool CarShape::Has(CarPiece piece) const {
  return doors == 4 || (piece != CarPiece::RearLeftDoor && piece != CarPiece::RearRightDoor);
}

std::vector<Vec3> CarShape::WheelCentres() const {
  const float proud = offRoad ? 0.08f : 0.015f;
  // Places the tyre's outer face `proud` beyond the body: a road car 0.9 wide each side gets 0.9 +
  // 0.015 - 0.145 = 0.77, and its tyres reach 0.915.
  const float track = halfWidth + proud - TyreWidth() / 2;
  return {{-track, wheelRadius, axle},
          {track, wheelRadius, axle},
          {-track, wheelRadius, -axle},
          {track, wheelRadius, -axle}};
}

std::vector<Vec3> CarShape::Seats() const {
  constexpr float kFrontAheadOfPillar = 0.34f;
  constexpr float kRearBehindPillar = 0.52f;
  const float height = belt - kSeatBelowBelt;
  std::vector<Vec3> seats;
  for (const float along : {pillar + kFrontAheadOfPillar, pillar - kRearBehindPillar}) {
    seats.emplace_back(-kSeatSpacing, height, along);
    seats.emplace_back(kSeatSpacing, height, along);
  }
  // The front pair was added first, so a car with two doors loses the rear pair.
  seats.resize(doors);
  return seats;
}

Bounds CarShape::Trunk() const {
  constexpr float kWall = 0.12f;
  const float halfRoom = halfWidth - (offRoad ? kWall : TyreWidth());
  return {{-halfRoom, trunkFloor, -halfLength + kWall}, {halfRoom, tail, cabinRear}};
}

Vec3 CarShape::Hinge(CarPiece piece) const {
  switch (piece) {
    case CarPiece::FrontLeftDoor:
    case CarPiece::FrontRightDoor:
      // Side doors hang from their front edges, the rear ones where the front ones end.
      return {SideOf(piece) * halfWidth, sill, cabinFront};
    case CarPiece::RearLeftDoor:
    case CarPiece::RearRightDoor:
      return {SideOf(piece) * halfWidth, sill, pillar};
    case CarPiece::Lid:
      return offRoad ? Vec3(0, trunkFloor, -halfLength) : Vec3(0, belt, cabinRear);
    default:
      return {};
  }
}

Vec3 CarShape::OpenAngles(CarPiece piece) const {
  // About x, 65 raises a lid that reaches back from its hinge, while -88 drops an upright tailgate
  // backwards until it is almost level.
  if (piece == CarPiece::Lid) return {offRoad ? -88 : 65, 0, 0};
  // The sign mirrors the swing so that both sides open outwards: 62 on the left, -62 on the right.
  return {0, -SideOf(piece) * kDoorSwing, 0};
}

}  // namespace morvane
