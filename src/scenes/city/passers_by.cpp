/*
 * Fills the pavements with two sorts of people: a crowd that walks the loops, and strollers who
 * pace a short route before numbered places. Each pavement loop becomes a shared track, which both
 * sorts use. AddPedestrian builds the common figure, and the two callers add what moves it: a
 * CrowdWalker on the track, or a route with a navigation agent and a field of view. Both groups
 * start inactive and are listed in refs.pedastrians, the crowd first.
 */
#include "scenes/city/passers_by.h"

#include <algorithm>

#include "opponents/pedestrians.h"
#include "platform/kits/crowd/crowd_walker.h"
#include "platform/navigation/nav_agent.h"
#include "platform/scene/random.h"
#include "scenes/city/characters.h"
#include "scenes/city/city.h"
#include "scenes/city/road_network.h"

namespace morvane {
namespace {

// The quotient is cut to a whole number: 350 m of pavement gets 3 walkers, and one shorter than
// 110 m gets none.
constexpr float kPavementForEachWalker = 110;
/// A little more than people can be seen from.
constexpr float kAwakeWithin = 88;
constexpr float kRunOverWithin = 0.8f;
constexpr ViewCone kStrollersEyes{.viewRadius = 14, .viewAngle = 110};
/// A stroller's points, in metres along the pavement from the gate that he passes.
constexpr std::array kStroll{-34.0f, -18.0f, 20.0f, 36.0f};
/// Nobody is to watch the first heist, and the bank has its guards.
constexpr std::array<std::string_view, 2> kUnwatchedPlaces{"jefferson", "bank"};

struct PasserBy {
  std::string_view look;
  bool isFemail;
};
constexpr std::array<PasserBy, 6> kPassersBy{{{"pedestrian1", false},
                                              {"pedestrian2", true},
                                              {"pedestrian3", false},
                                              {"pedestrian4", true},
                                              {"pedestrian5", false},
                                              {"pedestrian6", true}}};

// Kind is the component that makes the figure a crowd member or a stroller; it needs an isFemail
// field and has to suit AddBody. The gaits name the animator parameters that switch them, so those
// strings must agree with the code that sets them.
template <class Kind>
Kind& AddPedestrian(const City& city, Object& group, std::string name, const PasserBy& who) {
  People& people = *city.people;
  const Figure figure = AddFigure(city, group, std::move(name), who.look);
  figure.root.SetLayer(layers::kPedestrian);
  const std::vector<Activity> gaits{
      {.state = "Run", .clip = "run", .parameter = "IsRunning", .speed = 0.8f},
      {"Walk", "walk", "isWalk"}};
  people.Animate(figure.model, WithDeaths(people, people.ActivityGraph("idle", gaits)));
  auto& pedestrian = figure.root.Add<Kind>();
  pedestrian.isFemail = who.isFemail;
  AddBody(pedestrian);
  return pedestrian;
}

void AddCrowdWalker(const City& city, Object& group, const TrackPtr& pavement, float along,
                    const PasserBy& who) {
  Object& root = AddPedestrian<newPedestrians>(city, group, "crowdPedestrian", who).Owner();
  // The heading is flattened so that the figure stands upright where the pavement slopes.
  root.SetPose(pavement->PointAt(along), LookRotation(Flat(pavement->HeadingAt(along, 1))));
  auto& walker = root.Add<CrowdWalker>(pavement);
  walker.SetEnabled(false);
  walker.walkSpeed = People::kWalkSpeed;
  walker.obstacleLayers = {layers::kVehicle, layers::kTraffic, layers::kPlayer,
                           layers::kPedestrian};
  walker.wideBerthLayers = {layers::kPlayer};

  // A trigger of 0.8 m around a point 1 m above the feet, on a child because its layer differs
  // from the figure's own.
  Object& bumper = root.AddChild("bumper");
  bumper.SetLayer(layers::kPlayerDetection);
  bumper.Add<SphereCollider>(kRunOverWithin, kUp).SetTrigger(true);
  MakeSensor(root.AddChild("proximity"), Within(kAwakeWithin))
      .Owner()
      .Add<PlayerDetection_pedistrians>();
}

void AddCrowd(const City& city, Object& group, const std::vector<TrackPtr>& pavements) {
  RandomStream random;
  for (const TrackPtr& pavement : pavements) {
    // The same loop walked the other way. Even numbers take the pavement and odd ones this track,
    // so of 3 walkers two go one way and one the other. Both tracks are as long, so one random
    // range serves them.
    const TrackPtr wayBack = std::make_shared<const Track>(pavement->Reversed());
    const int count = static_cast<int>(pavement->Length() / kPavementForEachWalker);
    for (int number = 0; number < count; ++number) {
      AddCrowdWalker(city, group, number % 2 == 0 ? pavement : wayBack,
                     random.Float(0, pavement->Length()), random.Pick(kPassersBy));
    }
  }
}

void AddStroller(const City& city, Object& group, const Place& place,
                 const std::vector<TrackPtr>& pavements) {
  const Vec3 gate = place.Gate();
  // Picks the pavement whose nearest point lies closest to the gate. The list must not be empty,
  // as there would be no smallest element to return.
  const TrackPtr pavement = std::ranges::min(pavements, {}, [&](const TrackPtr& track) {
    return glm::distance(track->PointAt(track->NearestTo(gate)), gate);
  });
  std::vector<Vec3> points;
  for (const float along : kStroll) {
    // The offsets count from the point nearest the gate: if that lies at 100 m, the route runs
    // through 66, 82, 120 and 136 m.
    points.push_back(pavement->PointAt(pavement->NearestTo(gate) + along));
  }

  // Needs a placeNumber, which the caller's use of By ensures. The look follows from the number,
  // so a place keeps its stroller: number 8 leaves 2, which is pedestrian3.
  const PasserBy& who = kPassersBy[*place.placeNumber % kPassersBy.size()];
  auto& stroller = AddPedestrian<pedestrians>(city, group, place.id + " stroller", who);
  stroller.speed = People::kWalkSpeed;
  stroller.WavePointParent = AddRoute(group, place.id + " stroll", points);
  Object& root = stroller.Owner();
  root.SetPosition(points.back());
  root.Add<FieldOfView>(kStrollersEyes);
  AddWalkingAgent(root, stroller.speed);
}

Object& CreateGroup(const City& city, std::string name) {
  Object& group = World::Get().Create(std::move(name));
  group.SetActive(false);
  city.refs.pedastrians.push_back(group);
  return group;
}

}  // namespace

void AddPedestrians(const City& city) {
  std::vector<TrackPtr> pavements;
  for (Loop& loop : city.roads.PavementLoops()) {
    pavements.push_back(std::make_shared<const Track>(std::move(loop)));
  }
  AddCrowd(city, CreateGroup(city, "Crowd"), pavements);

  Object& strollers = CreateGroup(city, "Strollers");
  // By leaves out places without a placeNumber, so AddStroller can read it unchecked.
  for (const Place& place : city.places.By(&Place::placeNumber)) {
    if (std::ranges::count(kUnwatchedPlaces, place.id) == 0) {
      AddStroller(city, strollers, place, pavements);
    }
  }
}

}  // namespace morvane
