/*
 * Assembles a player's car from its model and the entry of the same name in vehicles.json.
 * CreateDrivableCar makes the root, hangs the parts on it, and adds the hull, the rigid body and
 * the wheels from the measurements in the model's shape. The driving components follow, disabled,
 * so a new car is a physical object that does not drive until other code enables them.
 * CreateCarCamera builds the driver's view apart from any car, as an inactive object.
 */
#include "scenes/city/drivable_car.h"

#include "core/layers.h"
#include "platform/kits/vehicle/body_pause.h"
#include "platform/kits/vehicle/chase_camera.h"
#include "platform/kits/vehicle/tyre_smoke.h"
#include "platform/kits/vehicle/vehicle_audio.h"
#include "platform/kits/vehicle/vehicle_controller.h"
#include "platform/kits/vehicle/vehicle_damage.h"
#include "platform/kits/vehicle/vehicle_input.h"
#include "platform/kits/vehicle/wheel_models.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/scene/world.h"

namespace morvane {
namespace {

/// However low the body looks, the hull clears kerbs and the feet of ramps.
constexpr float kLeastClearance = 0.32f;
/// The weight lies lower than it would, which keeps the car on its wheels.
constexpr float kWeightAboveHubs = 0.1f;
/// It glances off walls rather than catching on them.
constexpr float kHullFriction = 0.15f;
constexpr float kViewAboveRoof = 0.25f;

// Adds a component and disables it at once. The returned reference lets the caller go on setting
// it up, as with ChaseView below, before anything enables it.
template <class Part, class... Args>
Part& AddSwitchedOff(Object& car, Args&&... args) {
  Part& part = car.Add<Part>(std::forward<Args>(args)...);
  part.SetEnabled(false);
  return part;
}

void AddBox(Object& car, const Bounds& box) {
  car.Add<BoxCollider>(box.Size(), box.Center());
}

void AddRunningGear(Object& car, const CarModel& model, const DataNode& tuning) {
  auto& body = car.Add<Rigidbody>(Motion::Dynamic, tuning["mass"].As<float>());
  // Measured up from the car's root: a wheel radius of 0.35 puts the centre of mass at 0.45.
  body.SetCenterOfMass(kUp * (model.shape.wheelRadius + kWeightAboveHubs));
  body.SetFriction(kHullFriction);

  std::vector<Wheel> wheels;
  for (const Vec3& hub : model.shape.WheelCentres()) {
    wheels.push_back({.hub = hub, .radius = model.shape.wheelRadius});
  }
  car.Add<WheelSet>(std::move(wheels), Suspension{.frequency = tuning["bounce"].As<float>()},
                    LayerMask{layers::kGround});
  car.Add<WheelModels>(model.wheels);
}

// Collects the renderers that VehicleDamage works on: body, lid and doors, but not the wheels.
// Each of those parts needs a MeshRenderer of its own.
std::vector<Handle<MeshRenderer>> PanelsOf(const CarModel& model) {
  std::vector<Handle<MeshRenderer>> panels{model.body->Get<MeshRenderer>(),
                                           model.lid->Get<MeshRenderer>()};
  for (const Handle<Object> door : model.doors) panels.push_back(door->Get<MeshRenderer>());
  return panels;
}

VehicleSounds CarSounds() {
  return {.engine = LoadSound("engine"),
          .skid = LoadSound("skid"),
          .scrape = LoadSound("scrape"),
          .start = LoadSound("engine_start"),
          .crash = LoadSound("crash")};
}

VehicleMix CarMix() {
  const DataNode mix = DataNode::Load("sounds/mix.json")["car"];
  return {.engine = mix["engine"].As<float>(),
          .start = mix["start"].As<float>(),
          .skid = mix["skid"].As<float>(),
          .scrape = mix["scrape"].As<float>(),
          .squeal = mix["squeal"].As<float>(),
          .faintestCrashSpeed = mix["faintestCrashSpeed"].As<float>(),
          .loudestCrashSpeed = mix["loudestCrashSpeed"].As<float>(),
          .squealFrom = mix["squealFrom"].As<float>()};
}

}  // namespace

// Two boxes, stacked at the belt line. The lower one starts at the sill or at 0.32, whichever is
// higher: a sill of 0.2 is lifted to 0.32, one of 0.4 stays.
void AddCarHull(Object& car, const CarShape& shape) {
  AddBox(car, {{-shape.halfWidth, std::max(shape.sill, kLeastClearance), -shape.halfLength},
               {shape.halfWidth, shape.belt, shape.halfLength}});
  // The cabin tapers, so its box takes the mean of base and roof: a half width of 0.9 with an
  // inset of 0.2 gives 0.8, and front and rear lie halfway between the cabin's edges and the
  // roof's.
  const float halfRoof = shape.halfWidth - shape.roofInset / 2;
  AddBox(car, {{-halfRoof, shape.belt, (shape.cabinRear + shape.roofRear) / 2},
               {halfRoof, shape.roof, (shape.cabinFront + shape.roofFront) / 2}});
}

DrivableCar CreateDrivableCar(std::string name, std::string_view model, Vec3 position, float yaw) {
  const DataNode tuning = DataNode::Load("vehicles.json")[model];
  Object& car = World::Get().Create(std::move(name));
  car.SetPose(position, FromYaw(yaw));
  CarModel parts = AddCarModel(car, model, {.opens = true});
  // Set once the model's parts exist: a new child takes its parent's layer, so those parts keep
  // their own, while the hull, added to the root itself, is on the vehicle layer.
  car.SetLayer(layers::kVehicle);
  AddCarHull(car, parts.shape);
  AddRunningGear(car, parts, tuning);
  car.Add<NavObstacle>(parts.shape.halfLength);

  // The data gives topSpeed in km/h and the controller gets metres per second: 180 becomes 50.
  auto& controller = AddSwitchedOff<VehicleController>(
      car, VehicleSettings{.topSpeed = tuning["topSpeed"].As<float>() / kKmhPerMetreASecond,
                           .acceleration = tuning["acceleration"].As<float>(),
                           .gearCount = tuning["gears"].As<int>(),
                           .grip = tuning["grip"].As<float>()});
  auto& view = AddSwitchedOff<ChaseView>(car);
  view.pivotHeight = parts.shape.roof + kViewAboveRoof;
  view.distance = tuning["viewDistance"].As<float>();
  AddSwitchedOff<VehicleInput>(car);
  AddSwitchedOff<VehicleAudio>(car, CarSounds(), CarMix());
  AddSwitchedOff<VehicleDamage>(car, PanelsOf(parts));
  AddSwitchedOff<BodyPause>(car);
  AddSwitchedOff<TyreSmoke>(car);
  return {car, std::move(parts), controller};
}

// The object is made inactive before it gets its components, so that its Camera and AudioListener
// don't compete with those in use. Whoever seats the driver has to activate it.
ChaseCamera& CreateCarCamera() {
  Object& object = World::Get().Create("voskCamera");
  object.SetActive(false);
  object.Add<Camera>().cullingMask = LayerMask::All().Without({layers::kGun, layers::kMap});
  object.Add<AudioListener>();
  auto& chase = object.Add<ChaseCamera>();
  chase.wallLayers = layers::kScenery;
  chase.screenLayers = {layers::kCameraScreen};
  return chase;
}

}  // namespace morvane
