#include "scenes/city/traffic.h"

#include <array>

#include "core/layers.h"
#include "platform/kits/crowd/traffic_driver.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/random.h"
#include "platform/scene/world.h"
#include "scenes/city/drivable_car.h"
#include "scenes/city/road_network.h"

namespace morvane {
namespace {

constexpr float kLaneForEachCar = 280;
constexpr float kSlowestCruise = 9;
constexpr float kFastestCruise = 12;
constexpr std::array<std::string_view, 5> kModels{"saloon", "saloon", "estate", "estate", "taxi"};
/// None is like one of the player's own cars.
constexpr std::array kPaints{Rgb(0xE8E4DA), Rgb(0x3A5FA8), Rgb(0xB8402E), Rgb(0x8E98A4),
                             Rgb(0x7A4E9C), Rgb(0xE08A2E), Rgb(0x2E3440)};
constexpr LayerMask kRoadUsers{layers::kVehicle, layers::kTraffic, layers::kPlayer, layers::kPeople,
                               layers::kPedestrian};

void AddCar(Object& traffic, const TrackPtr& lane, float along, RandomStream& random) {
  Object& car = traffic.AddChild("trafficCar");
  car.SetPose(lane->PointAt(along), LookRotation(lane->HeadingAt(along, 1)));
  const std::string_view name = random.Pick(kModels);
  const CarModel model = AddCarModel(
      car, name, {.color = name == "taxi" ? std::nullopt : std::optional(random.Pick(kPaints))});
  car.SetLayer(layers::kTraffic);
  AddCarHull(car, model.shape);
  car.Add<Rigidbody>(Motion::Kinematic);
  car.Add<NavObstacle>(model.shape.halfLength);

  auto& driver = car.Add<TrafficDriver>(lane);
  driver.cruiseSpeed = random.Float(kSlowestCruise, kFastestCruise);
  driver.obstacleLayers = kRoadUsers;
  driver.wheels = model.wheels;
  driver.wheelRadius = model.shape.wheelRadius;
}

}  // namespace

Object& CreateTraffic(const RoadNetwork& roads) {
  Object& traffic = World::Get().Create("Traffic");
  RandomStream random;
  for (Loop& loop : roads.TrafficLoops()) {
    const auto lane = std::make_shared<const Track>(std::move(loop));
    const float count = std::max(std::round(lane->Length() / kLaneForEachCar), 1.0f);
    const float first = random.Float(0, lane->Length());
    for (float number = 0; number < count; ++number) {
      AddCar(traffic, lane, first + lane->Length() * number / count, random);
    }
  }
  return traffic;
}

}  // namespace morvane
