/*
 * Puts the police into the city: two dispatch cars, two further cars on loops, one officer, two
 * figures of the caught thief, the points near each numbered place, and the alarms. AddPolice runs
 * all of this and leaves handles in city.refs and city.level. Its order matters, because the cars'
 * arrest cameras are aimed at a thief figure that must already be in city.refs. Fleet turns lists
 * of crossings into lane points and gives the cars a shared base of body, agent, route and marker,
 * to which each kind adds its own gear. Once play starts, the code here rolls wheels, tints
 * markers and switches the obstacles of parked cars.
 */
#include "scenes/city/police_force.h"

#include <algorithm>

#include "core/tags.h"
#include "opponents/distance_cheker.h"
#include "opponents/patrol_car.h"
#include "opponents/police_car.h"
#include "opponents/police_man.h"
#include "opponents/police_sensors.h"
#include "platform/audio/audio_source.h"
#include "platform/kits/minimap/map_item.h"
#include "platform/kits/vehicle/vehicle_controller.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/clock.h"
#include "platform/ui/ui_image.h"
#include "scenes/city/characters.h"
#include "scenes/city/city.h"
#include "scenes/city/drivable_car.h"
#include "scenes/city/road_network.h"

namespace morvane {
namespace {

constexpr float kLaneOffset = 3.1f;
constexpr Color kPoliceRed = Rgb(0xFF2A2A);
constexpr Color kPoliceBlue = Rgb(0x2A6BFF);

/// Rolls the wheels of a car that an agent moves.
class RollingWheels : public Component {
 public:
  explicit RollingWheels(const CarModel& model)
      : wheels_(model.wheels), radius_(model.shape.wheelRadius) {}

  void OnFrame() override {
    // Distance divided by the wheel's radius gives the turn in radians. With a radius of 0.35, a
    // speed of 7 over 0.02 s covers 0.14, which is 0.4 radians or about 23 degrees. The length of
    // the velocity has no sign, so the wheels roll forwards whichever way the car moves.
    const float metres = glm::length(Owner().Get<NavAgent>().velocity) * Clock::Get().Delta();
    if (metres == 0) return;
    const Quat roll = AngleAxis(glm::degrees(metres / radius_), kRight);
    for (const Handle<Object> wheel : wheels_) {
      // Multiplying on the right turns the wheel about its own axle. Normalizing each time keeps
      // rounding errors from building up over thousands of frames and distorting the wheel.
      wheel->SetLocalRotation(glm::normalize(wheel->LocalRotation() * roll));
    }
  }

 private:
  std::vector<Handle<Object>> wheels_;
  float radius_;
};

/// A marker on the map, in the police's colour.
class PoliceMarker : public MapItem {
 public:
  using MapItem::MapItem;

  void OnAfterFrame() override {
    // The tint belongs to the marker's own picture. When the icon shows another one, such as the
    // policeDot of a dispatch car, white leaves that picture's colours as they are. This runs
    // after each frame, so a colour set on the icon elsewhere does not last.
    if (Icon()) Icon()->color = Icon()->picture == marker.picture ? kPoliceRed : kWhite;
  }
};

/// Points along the right-hand lane, from crossing to crossing.
std::vector<Vec3> LaneThrough(const DataNode& crossings) {
  // The spacing is a target, not an exact step: the legs are rounded to a whole number and then
  // share the stretch equally.
  constexpr float kSpacing = 25;
  constexpr float kClearOfCrossing = 15;
  const auto corners = crossings.As<std::vector<Vec2>>();
  std::vector<Vec3> points;
  for (std::size_t index = 0; index < corners.size(); ++index) {
    // The modulo joins the last crossing to the first, which closes the loop.
    const Vec2 next = corners[(index + 1) % corners.size()];
    const Vec3 from{corners[index].x, -kKerbHeight, corners[index].y};
    const Vec3 to{next.x, -kKerbHeight, next.y};
    const Vec3 heading = Direction(to - from);
    const Vec3 aside = glm::cross(kUp, heading) * kLaneOffset;
    // Two crossings 100 apart give 4 legs and so 5 points, at 15, 35.5, 56, 76.4 and 96.9 along
    // the street.
    const float legs = std::round(glm::distance(from, to) / kSpacing);
    const Vec3 start = from + heading * kClearOfCrossing;
    // Stopping one lane offset short of the crossing puts the last point on the lane line of the
    // next street when the turn is a right one. The 15 left clear after a crossing gives the car
    // room to finish its turn.
    const Vec3 end = to - heading * kLaneOffset;
    for (float leg = 0; leg <= legs; ++leg)
      points.push_back(glm::mix(start, end, leg / legs) + aside);
  }
  return points;
}

void AddBeacons(Object& car, Object& body) {
  constexpr float kPeriod = 0.5f;
  Clip flashing{.seconds = kPeriod, .loops = true};
  for (const bool isRed : {true, false}) {
    const Color color = isRed ? kPoliceRed : kPoliceBlue;
    Object& beacon = body.AddChild(isRed ? "redBeacon" : "blueBeacon");
    beacon.SetLocalPosition({isRed ? -0.31f : 0.31f, 1.66f, -0.27f});
    auto& glow = beacon.Add<SpriteRenderer>(Graphics::Get().SoftDot(), Vec2(1.5f));
    glow.color = color;
    glow.facesCamera = true;
    const Vec3 first(isRed ? 1 : 0);
    // The two tracks run in opposite phase: red goes from full size to nothing at 0.25 s and back
    // at 0.5 s, while blue does the reverse. First and last keys are equal, so the loop has no
    // jump. Tracks find their beacons by name, so the two names must differ.
    flashing.tracks.push_back(
        {.target = beacon.Name(),
         .scale = {{{0, first}, {kPeriod / 2, 1.0f - first}, {kPeriod, first}}}});
  }
  car.Add<Animator>(MakeClip(std::move(flashing)));
}

/// A hidden camera that frames the thief and his captor whenever its object is shown.
policemanCam& AddArrestCamera(Object& parent, Object& captor, Object& thief) {
  // The camera shares its parent's visibility. AddPolice relies on this for the officer's camera,
  // which hangs below a hidden thief figure, while AddCatchingGear has to hide the camera object
  // itself because its parent is a car in plain sight.
  constexpr float kOverAllOthers = 5;
  Object& object = parent.AddChild("arrestCamera");
  auto& camera = object.Add<Camera>();
  camera.depth = kOverAllOthers;
  camera.cullingMask = LayerMask::All().Without({layers::kGun, layers::kMap});
  auto& framing = object.Add<policemanCam>();
  framing.PoliceMan = captor;
  framing.Theif = thief;
  return framing;
}

/// Builds the police's vehicles.
class Fleet {
 public:
  explicit Fleet(const City& city)
      : city_(city), data_(DataNode::Load("city/police.json")), shape_(CarShape::Load("police")) {}

  float Approach() const { return data_["approach"].As<float>(); }

  // The name serves twice, as the name of the object and as the key of the car's crossings in the
  // data.
  Object& AddDispatchCar(const std::string& name) {
    constexpr float kSirenCarries = 90;
    auto& car = AddCar<PoliceCar>(name, LaneThrough(data_[name]));
    Object& root = car.Owner();
    // Child 0 is the body, since AddCar adds it before any other child. Adding something to the
    // root ahead of it would put the beacons on the wrong object.
    AddBeacons(root, root.Child(0));
    AddVoice(root, "siren", kSirenCarries).loop = true;
    root.Add<NavObstacle>(shape_.halfLength).SetEnabled(false);
    root.Add<DistanceCheker>();
    car._camera = AddCatchingGear(root, Bumper());
    // Reading the picture back from the marker guarantees that policeArrow is the one PoliceMarker
    // paints red.
    car.policeArrow = root.Get<MapItem>().marker.picture;
    car.policeDot = Picture::Named("marker_police");

    car.patrolRange = data_["patrolRange"].As<float>();
    car.searchRange = data_["searchRange"].As<float>();
    car.rangeSensor = MakeSensor(root.AddChild("range"), Within(1));
    car.rangeSensor->Owner().Add<PlayerInRage>();
    root.Add<FieldOfView>(ViewCone{.viewAngle = 140, .eyeHeight = 1});
    return root;
  }

  Object& AddPatrolCar() {
    constexpr float kBerth = 0.1f;
    std::vector<Vec3> loop = LaneThrough(data_["patrolCar"]);
    const auto post = data_["post"].As<Vec3>();
    const auto toPost = [&](Vec3 point) { return glm::distance(point, post); };
    // Rotating keeps the driving order and only moves the start. If the fourth of eight points is
    // nearest to the post, the order becomes 4, 5, 6, 7, 8, 1, 2, 3.
    std::ranges::rotate(loop, std::ranges::min_element(loop, {}, toPost));
    // The post replaces the nearest lane point, so the car is created exactly there, facing the
    // second point.
    loop.front() = post;

    auto& car = AddCar<Wondring_Police>("patrolCar", loop);
    // The box encloses the whole car and stands out 0.1 beyond its sides and ends, so this car can
    // catch from any side. The dispatch cars use Bumper instead and catch at the front.
    const Vec3 size = 2.0f * Vec3(shape_.halfWidth + kBerth, 0.7f, shape_.halfLength + kBerth);
    car.camera = AddCatchingGear(car.Owner(), {.size = size, .center = kUp});
    // This replaces the road-only mask that AddCar has set, so it has to come after that call. It
    // lets this car plan paths off the road.
    car.Owner().Get<NavAgent>().rules.areas = kAllAreas;
    return car.Owner();
  }

  Object& AddLoopCar() {
    return AddCar<WondringPolice>("loopCar", LaneThrough(data_["loopCar"])).Owner();
  }

 private:
  // The loop needs at least two points, as the car starts on the first and faces the second. Kind
  // must offer RayObj and carWonderPointParent.
  template <class Kind>
  Kind& AddCar(const std::string& name, const std::vector<Vec3>& loop) {
    Object& root = World::Get().Create(name);
    root.SetPose(loop[0], LookRotation(Flat(loop[1] - loop[0])));
    root.Add<RollingWheels>(AddCarModel(root.AddChild("body"), "police"));
    root.SetTag(tags::kPoliceCar);
    root.SetLayer(layers::kTraffic);
    AddCarHull(root, shape_);
    root.Add<Rigidbody>(Motion::Kinematic);
    root.Add<PoliceMarker>(MapItem::Marker{
        .picture = Picture::Named("map_player"), .size = 24, .turns = true, .order = 1});

    auto& agent = root.Add<NavAgent>(AgentSize::Car);
    agent.speed = data_["patrolSpeed"].As<float>();
    agent.acceleration = 14;
    agent.angularSpeed = 240;
    agent.rules.areas = MaskOf(kRoadArea);

    auto& car = root.Add<Kind>();
    car.RayObj = root.AddChild("RayObj");
    car.RayObj->SetLocalPosition(kUp);
    // The route hangs below the hub and not below the car, otherwise the points would travel along
    // with it.
    car.carWonderPointParent = AddRoute(city_.hub, name + "Points", loop);
    for (Object* point : car.carWonderPointParent->Children()) point->template Add<PolicePoint>();
    return car;
  }

  // The box is centred on the nose, so it reaches 0.8 ahead of the car and 0.8 back into it, from
  // 0.3 to 1.7 above the ground.
  BoxForm Bumper() const {
    return {.size = {2 * shape_.halfWidth, 1.4f, 1.6f}, .center = {0, 1, shape_.halfLength}};
  }

  /// The close sensor, the trigger that catches someone on foot, and the camera that shows it.
  Camera& AddCatchingGear(Object& root, const BoxForm& grasp) const {
    const SphereForm close = Within(data_["closeRange"].As<float>());
    MakeSensor(root.AddChild("closeSensor"), close).Owner().Add<EnemyInformaer>();
    MakeSensor(root.AddChild("grasp"), grasp).Owner().Add<PerformPoliceTriggers>();
    // The handle is dereferenced here, so TheifForCarHit must exist before any car with this gear
    // is built. The cars share that one figure, but each has its own camera, which rides with it.
    policemanCam& framing = AddArrestCamera(root, root, *city_.refs.TheifForCarHit);
    framing.posOffset = {0, 1.4f, 3.5f};
    framing.Owner().SetActive(false);
    return framing.Owner().Get<Camera>();
  }

  const City& city_;
  DataNode data_;
  CarShape shape_;
};

Object& AddOfficer(const City& city) {
  constexpr float kTouch = 0.5f;
  constexpr BoxForm kHearing{.size = {12, 2, 12}, .center = {0, 1, 0}};
  People& people = *city.people;
  const Figure figure = AddFigure(city, World::Get().Create("Police"), "policeMan", "police");
  Object& root = figure.root;
  root.SetActive(false);
  root.SetTag(tags::kNpc);
  root.Add<CapsuleCollider>(kTouch, 1.5f, kUp).SetTrigger(true);
  root.Add<FieldOfView>(ViewCone{.viewRadius = 6, .viewAngle = 120});
  root.Add<MapItem>(MapItem::Marker{.picture = Picture::Named("marker_police"), .size = 22});
  MakeSensor(figure.model, kHearing).Owner().Add<PlayerDetection>();
  people.Animate(figure.model,
                 people.ActivityGraph("handsOnHips", {{"Aim", "aim", "isAttack", "drawPistol"},
                                                      {"Walk", "walk", "isWalk"}}));

  auto& officer = root.Add<PoliceMan>();
  officer.walkingSpeed = 2;
  officer.animationOffsetSpeed = People::kWalkSpeed;
  AddWalkingAgent(root, officer.walkingSpeed);
  // PistalLookAt sits on the "aim" object while the pistol hangs below it with a fixed tilt of its
  // own. Turning the one therefore leaves the other's correction intact.
  officer.pistol = figure.parts.rightGrip.AddChild("aim");
  officer.pistol->Add<PistalLookAt>();
  people.Give(*officer.pistol, "pistol").SetLocalEuler({-90, 0, 0});
  return root;
}

Object& CreateCaughtThief(People& people, std::string name) {
  constexpr float kSlowMotion = 0.5f;
  Object& thief = World::Get().Create(std::move(name));
  thief.SetActive(false);
  people.Dress(thief, "thief");
  // The figure starts with his hands up and falls at half speed once "Hit" is set. No transition
  // leads back out of the fall.
  people.Animate(thief, {.states = {{"HandsUp", people.GetClip("handsUp")},
                                    {"Hit", people.GetClip("fallBack"), kSlowMotion}},
                         .transitions = {{"HandsUp", "Hit", {If("Hit")}}}});
  return thief;
}

/// Two points of the roads, on either side of a gate and about `approach` from it.
CrimeNearPoints PointsNear(Vec3 gate, const std::vector<RouteNode>& nodes, float approach) {
  // A lower misfit is better. The list of nodes must not be empty, because std::ranges::min needs
  // at least one element.
  const auto nearestTo = [&](const auto& misfit) {
    return std::ranges::min(nodes, {}, [&](const RouteNode& node) { return misfit(node.position); })
        .position;
  };
  const Vec3 first =
      nearestTo([&](Vec3 point) { return std::abs(glm::distance(point, gate) - approach); });
  // The target is the first point mirrored through the gate. With the gate at x = 10 and the first
  // point at x = 50, the second is the node nearest to x = -30.
  const Vec3 second =
      nearestTo([&](Vec3 point) { return glm::distance(point, 2.0f * gate - first); });
  return {.points = {first, second}};
}

void AddCrimePoints(const City& city, float approach) {
  const std::vector<RouteNode> nodes = city.roads.RouteNodes();
  const std::vector<Place> places = city.places.By(&Place::policeNumber);
  // The numbers that are no place's belong to the escape from the bank.
  city.level.HouseCrimePoints.resize(*places.back().policeNumber + 1,
                                     PointsNear(city.places.Get("bank").Gate(), nodes, approach));
  // The table is indexed by police number and sized from the last place, so By must return the
  // places in rising order of that number.
  for (const Place& place : places) {
    city.level.HouseCrimePoints.at(*place.policeNumber) = PointsNear(place.Gate(), nodes, approach);
  }
  // The bank has one road, and both cars come from the west so that the way east stays open.
  const Vec3 westOfBank = city.places.Get("bank").Gate() - kRight * 2.0f * approach;
  // This comes after the loop so that it overrides the bank's general entry. With an approach of
  // 40 the centre lies 80 west of the gate and the points are sought about 20 from it, which keeps
  // both on the western side.
  city.level.HouseCrimePoints.at(kBankHouseNumber) = PointsNear(westOfBank, nodes, approach / 2);
}

AudioSource& AddAlarm(Object& parent, std::string name, std::string_view sound, Vec3 position) {
  constexpr float kCarries = 120;
  AudioSource& alarm = AddVoice(parent.AddChild(std::move(name)), sound, kCarries);
  alarm.Owner().SetPosition(position);
  alarm.loop = true;
  return alarm;
}

AudioSource& SoundWhileShown(AudioSource& alarm) {
  // With the object hidden and playOnEnable set, showing the object is what starts the alarm.
  alarm.playOnEnable = true;
  alarm.Owner().SetActive(false);
  return alarm;
}

/// The neighbourhood in which a place's alarm is heard and its countdown shown.
AudioSource& AddAlarmZone(const City& city, const Place& place, std::string_view zoneName,
                          std::string alarmName) {
  // The zone itself stays active so that it can sense the thief, while the alarm below it starts
  // hidden. The returned source is that hidden child.
  constexpr float kRadius = 55;
  Object& zone = city.hub.AddChild(std::string(zoneName));
  zone.SetPosition(place.position);
  MakeSensor(zone, Within(kRadius));
  zone.Add<PlayerDetection>();
  zone.Add<AlramSoundPosition>();
  return SoundWhileShown(AddAlarm(zone, std::move(alarmName), "alarm", place.position));
}

void AddAlarms(const City& city) {
  ReferanceManager& refs = city.refs;
  const PlaceTable& places = city.places;
  refs.AlarmSuperMarkeet = AddAlarmZone(city, places.Get("supermarket"),
                                        PlayerDetection::kSupermarketZone, "AlarmSuperMarkeet");
  AddAlarmZone(city, places.Get("truck_garage"), PlayerDetection::kGarageZone, "AlarmGarage");
  refs.AlarmBank =
      SoundWhileShown(AddAlarm(city.hub, "AlarmBank", "alarm_klaxon", places.Get("bank").position));
  // This alarm does not go through SoundWhileShown, so its object stays active and showing it is
  // not what starts the sound.
  refs.alramJewlary =
      AddAlarm(city.hub, "alramJewlary", "alarm_bell", places.Get("jewellery").position);
}

// The police steer round parked cars, but not round the one that they may be after.
void LetPoliceReachDrivenCar(bool isOnFoot) {
  for (const Handle<Object> car : Refs().cars) {
    if (car) car->Get<NavObstacle>().SetEnabled(true);
  }
  // All obstacles are switched on first, so the car driven before needs no record of its own.
  // CurrentDrivenCar must already be set when the event reports that he is no longer on foot.
  if (!isOnFoot) Level().CurrentDrivenCar->Owner().Get<NavObstacle>().SetEnabled(false);
}

}  // namespace

void AddPolice(const City& city) {
  ReferanceManager& refs = city.refs;
  refs.policeCarDestination = city.hub.AddChild("policeCarDestination");
  refs.policeFeezeSound = city.AddSound("policeFeezeSound", "whistle");
  refs.policeMan = AddOfficer(city);
  refs.TheifForCarHit = CreateCaughtThief(*city.people, "TheifForCarHit");
  refs.TheifForPoliceMan = CreateCaughtThief(*city.people, "TheifForPoliceMan");
  // The thief figure is both parent and subject here, so showing him brings up the shot as well.
  AddArrestCamera(*refs.TheifForPoliceMan, *refs.policeMan, *refs.TheifForPoliceMan);

  Fleet fleet(city);
  refs.PoliceCar = fleet.AddDispatchCar("PoliceCar");
  refs.PoliceCar2 = fleet.AddDispatchCar("PoliceCar2");
  refs.TraficCars.push_back(fleet.AddPatrolCar());
  refs.TraficCars.push_back(fleet.AddLoopCar());
  city.level.ToggleIsKainamatic.Add(LetPoliceReachDrivenCar);

  AddCrimePoints(city, fleet.Approach());
  AddAlarms(city);
}

}  // namespace morvane
