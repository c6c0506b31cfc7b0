#include "scenes/city/traffic.h"

#include <array>
#include <utility>

#include "core/layers.h"
#include "platform/kits/crowd/traffic_driver.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/random.h"
#include "platform/scene/world.h"
#include "scenes/city/city.h"
#include "scenes/city/drivable_car.h"
#include "scenes/city/road_network.h"
#include "vehicles/traffic_cars.h"

namespace morvane {
namespace {

constexpr float kLaneForEachCar = 280;
constexpr float kSlowestCruise = 9;
constexpr float kFastestCruise = 12;
constexpr std::array<std::string_view, 5> kModels{"citySaloon", "citySaloon", "estate", "estate",
                                                  "taxi"};
/// None is like one of the player's own cars.
constexpr std::array kPaints{Rgb(0xE8E4DA), Rgb(0x3A5FA8), Rgb(0xB8402E), Rgb(0x8E98A4),
                             Rgb(0x7A4E9C), Rgb(0xE08A2E), Rgb(0x2E3440)};
constexpr LayerMask kRoadUsers{layers::kVehicle, layers::kTraffic, layers::kPlayer, layers::kPeople,
                               layers::kPedestrian};
/// A lane this short runs round one block. Its cars may rest while the player is far away, since
/// they do so out of sight and all at once.
constexpr float kLongestBlockLane = 600;
constexpr float kWakingRadius = 330;
/// Round this block runs a single slow car that finds its own way.
constexpr Vec2 kDawdlersBlock{0, 180};

/// Agents give a car a berth as wide as it is long. A police car can get wedged between that and
/// the kerb while the car waits for it, so one that has stood a while lets others squeeze past.
class MakesRoom : public Component {
 public:
  explicit MakesRoom(const CarShape& shape) : wide_(shape.halfLength), narrow_(shape.halfWidth) {}

  void OnStart() override {
    CallRepeatedly("check", kPatienceSeconds, kPatienceSeconds, [this] {
      const Vec3 position = Owner().Position();
      const bool hasStood = glm::distance(position, std::exchange(lastPosition_, position)) < 1;
      Owner().Get<NavObstacle>().radius = hasStood ? narrow_ : wide_;
    });
  }

 private:
  static constexpr float kPatienceSeconds = 2;

  float wide_;
  float narrow_;
  Vec3 lastPosition_;
};

CarModel Dress(Object& car, Object& modelHolder, RandomStream& random) {
  const std::string_view name = random.Pick(kModels);
  CarModel model =
      AddCarModel(modelHolder, name,
                  {.color = name == "taxi" ? std::nullopt : std::optional(random.Pick(kPaints))});
  car.SetLayer(layers::kTraffic);
  AddCarHull(car, model.shape);
  car.Add<Rigidbody>(Motion::Kinematic);
  return model;
}

Object& AddOnLane(Object& traffic, const Track& lane, float along) {
  Object& car = traffic.AddChild("trafficCar");
  car.SetPose(lane.PointAt(along), LookRotation(lane.HeadingAt(along, 1)));
  return car;
}

void AddCar(const City& city, Object& car, const TrackPtr& lane, RandomStream& random) {
  const CarModel model = Dress(car, car, random);
  car.Add<NavObstacle>(model.shape.halfLength);
  car.Add<MakesRoom>(model.shape);
  auto& driver = car.Add<TrafficDriver>(lane);
  driver.cruiseSpeed = random.Float(kSlowestCruise, kFastestCruise);
  driver.obstacleLayers = kRoadUsers;
  driver.wheels = model.wheels;
  driver.wheelRadius = model.shape.wheelRadius;

  if (lane->Length() > kLongestBlockLane) {
    city.level.TogglePause.Add(driver, [&driver](bool isRunning) { driver.SetEnabled(isRunning); });
    return;
  }
  Object& zone = car.AddChild("wakingZone");
  zone.SetLayer(layers::kPlayerDetection);
  zone.Add<SphereCollider>(kWakingRadius).SetTrigger(true);
  zone.Add<PlayerDetectionTrafiCar>();
}

void AddDawdler(const City& city, Object& traffic, const Track& lane, RandomStream& random) {
  constexpr int kWaypoints = 48;
  constexpr float kSpeed = 6;
  Object& waypoints = traffic.AddChild("waypoints");
  for (int index = 1; index <= kWaypoints; ++index) {
    waypoints.AddChild("waypoint").SetPosition(lane.PointAt(lane.Length() * index / kWaypoints));
  }

  Object& car = AddOnLane(traffic, lane, 0);
  Object& model = car.AddChild("model");
  Dress(car, model, random);
  auto& tilt = model.Add<SetRotation>();
  tilt.RayObj = car.AddChild("RayObj");
  tilt.RayObj->SetLocalPosition(kUp * 1.5f);
  tilt.layerMask = {layers::kGround};

  auto& agent = car.Add<NavAgent>(AgentSize::Car);
  agent.speed = kSpeed;
  agent.rules.areas = MaskOf(kRoadArea);
  auto& driver = car.Add<TrafficCars>();
  // It expects to be early, and so never slows down for a waypoint.
  driver.speed = kSpeed * 1.4f;
  driver.carWavePointParent = waypoints;
  city.level.TogglePause.Add(driver, [&driver, &agent](bool isRunning) {
    agent.SetEnabled(isRunning);
    driver.SetEnabled(isRunning);
  });
}

bool RunsRound(const Loop& loop, Vec2 block) {
  Bounds bounds;
  for (const Vec3& point : loop) bounds.Add(Flat(point));
  return glm::distance(OnPlan(bounds.Center()), block) < kLotDistance;
}

}  // namespace

Object& CreateTraffic(const City& city) {
  Object& traffic = World::Get().Create("Traffic");
  RandomStream random;
  for (const Loop& loop : city.roads.TrafficLoops()) {
    const auto lane = std::make_shared<const Track>(loop);
    if (RunsRound(loop, kDawdlersBlock)) {
      AddDawdler(city, traffic, *lane, random);
      continue;
    }
    const float count = std::max(std::round(lane->Length() / kLaneForEachCar), 1.0f);
    const float first = random.Float(0, lane->Length());
    for (float number = 0; number < count; ++number) {
      AddCar(city, AddOnLane(traffic, *lane, first + lane->Length() * number / count), lane,
             random);
    }
  }
  return traffic;
}

}  // namespace morvane
