/*
 * Drives the player's car by pressing W, S, A and D. PlanRoute joins the way along the roads with
 * stretches over the navigation mesh, and Resample turns it into points a metre apart, so that
 * counts of points serve as distances. At each step Drive finds how far along it is, chooses
 * between forward and reverse, settles a speed and a turn, and holds or lets go of the keys to
 * match before the session moves on.
 */
#include "playtest/driving.h"

#include <algorithm>
#include <map>

#include "core/layers.h"
#include "core/level_manager.h"
#include "opponents/police_vehicle.h"
#include "platform/input/input.h"
#include "platform/kits/vehicle/vehicle_controller.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/control.h"
#include "platform/ui/ui.h"
#include "playtest/ui_words.h"
#include "scenes/city/road_network.h"

namespace morvane::playtest {
namespace {

using Polyline = std::vector<Vec3>;

constexpr float kSpacing = 1;
constexpr float kCruiseSpeed = 22;
constexpr float kCornerSpeed = 5;
/// Too slow to damage the car.
constexpr float kManoeuvreSpeed = 2.2f;
constexpr float kBraking = 5;
constexpr float kArrived = 2;
/// A zone may take over the car this far from the goal that lies in it.
constexpr float kZoneReach = 15;
constexpr float kPatienceSeconds = 30;

Vec3 MiddleNear(const Road& road, Vec3 point) {
  // Projects the point onto the road's line. The clamp keeps it on the road: on one 100 m long, a
  // point that projects to 120 gives the end at 100.
  const float along = glm::dot(OnPlan(point - road.from), road.Heading());
  return road.PointAt(std::clamp(along, 0.0f, road.Length()));
}

bool IsOn(const Road& road, Vec3 point) {
  return road.Band(kKerbDistance).Contains(OnPlan(point));
}

/// The shortest way between two points in the middle of roads, by way of junctions.
Polyline RouteBetween(const RoadNetwork& roads, Vec3 start, Vec3 goal) {
  const Road& first = roads.NearestRoad(start);
  const Road& last = roads.NearestRoad(goal);
  // Compares addresses, as both refer to roads of the same network. On one road no junction is
  // needed.
  if (&first == &last) return {start, goal};

  // Searches back from the goal, so that each junction knows the next.
  constexpr int kGoal = -1;
  const std::vector<Junction>& junctions = roads.Junctions();
  const auto endsAt = [&](const Road& road, int index) {
    // An exact comparison, so a junction has to lie precisely on the end of its roads.
    return junctions[index].position == road.from || junctions[index].position == road.to;
  };
  // Ordered by the length to the goal, each entry holds a junction and the one to take after it.
  std::multimap<float, std::pair<int, int>> frontier;
  for (int index = 0; index < std::ssize(junctions); ++index) {
    if (!endsAt(last, index)) continue;
    frontier.insert({glm::distance(junctions[index].position, goal), {index, kGoal}});
  }
  std::map<int, int> onward;
  std::multimap<float, int> starts;
  // New entries are never shorter than the one in hand, and equal keys are put after it, so the
  // first entry is still the one to erase.
  for (; !frontier.empty(); frontier.erase(frontier.begin())) {
    const auto [length, step] = *frontier.begin();
    // A junction comes up first by its shortest way, so later entries for it are dropped.
    if (!onward.insert(step).second) continue;
    const Junction& junction = junctions[step.first];
    if (endsAt(first, step.first)) {
      // Adds the piece along the first road, so that its two ends compare fairly: 30 m to one end
      // with 200 m to go loses to 80 m with 120 m to go.
      starts.insert({length + glm::distance(junction.position, start), step.first});
    }
    for (const int other : junction.neighbours) {
      const float stretch = glm::distance(junction.position, junctions[other].position);
      frontier.insert({length + stretch, {other, step.first}});
    }
  }

  Polyline line{start};
  for (int index = starts.begin()->second; index != kGoal; index = onward.at(index)) {
    line.push_back(junctions[index].position);
  }
  line.push_back(goal);
  return line;
}

Polyline OffRoad(Vec3 from, Vec3 to) {
  const NavMesh* mesh = Navigation::Get().Mesh(AgentSize::Car);
  if (!mesh) throw Failure("there is no navigation mesh here");
  return mesh->FindPath(from, to).corners;
}

Polyline PlanRoute(Vec3 from, const Destination& destination) {
  const RoadNetwork roads = RoadNetwork::Load();
  const Vec3 to = destination.position;
  const Road& first = roads.NearestRoad(from);
  const Vec3 start = MiddleNear(first, from);
  const Vec3 goal = MiddleNear(roads.NearestRoad(to), to);

  // A car off the road first crosses the mesh to the middle of the nearest road.
  Polyline line = IsOn(first, from) ? Polyline() : OffRoad(from, start);
  std::ranges::copy(RouteBetween(roads, start, goal), std::back_inserter(line));
  // For a place the drive ends in the road beside it. For anything else it leaves the road and
  // goes up to the position itself.
  if (!destination.isPlace) std::ranges::copy(OffRoad(goal, to), std::back_inserter(line));
  return line;
}

// Measures from the last point set, not from the corner, so what is left over carries on round it:
// corners at 0, 2.5 and 5 on a line give 0, 1, 2, 3, 4, 5. The last point may lie up to a metre
// short of the final corner.
Polyline Resample(const Polyline& corners) {
  Polyline points{corners.front()};
  for (const Vec3& corner : corners) {
    while (glm::distance(points.back(), corner) >= kSpacing) {
      points.push_back(MoveTowards(points.back(), corner, kSpacing));
    }
  }
  return points;
}

/// One drive. It lets go of the keys when it goes.
class Drive {
 public:
  Drive(Session& session, VehicleController& car, const Destination& destination)
      : session_(session),
        car_(car),
        gas_(FindControl("gas")),
        points_(Resample(PlanRoute(car.Owner().Position(), destination))),
        progressTime_(session.GameSeconds()) {}
  Drive(const Drive&) = delete;
  ~Drive() {
    // Also runs when the drive fails with an exception, so no key stays down.
    for (const Key key : {Key::W, Key::S, Key::A, Key::D}) Hold(key, false);
  }

  void Run() {
    constexpr float kStanding = 0.7f;
    // When the gas control goes or is covered, the player no longer has the car, and the loop
    // ends.
    while (gas_ && Ui::Get().ExposedPoint(*gas_)) {
      FollowProgress();
      // Being near is not enough: it has to have almost stopped as well.
      if (Left() <= kArrived && std::abs(car_->Speed()) < kStanding) return;
      Steer();
      session_.Step();
    }
    // Here the controls are gone. That is fine 10 m from the goal, where a zone may have taken
    // over, but not 20 m away.
    if (Left() > kZoneReach) throw Failure("the controls went away {:.0f} m short", Left());
  }

 private:
  float Left() const { return static_cast<float>(points_.size() - 1 - reached_) * kSpacing; }
  Vec3 Ahead(float metres) const {
    const auto steps = static_cast<std::size_t>(metres / kSpacing);
    return points_[std::min(reached_ + steps, points_.size() - 1)];
  }

  void FollowProgress() {
    constexpr std::size_t kSearched = 12;
    const Vec3 position = car_->Owner().Position();
    const auto from = points_.begin() + reached_;
    // Looks only at the current point and the next 11. Progress therefore never goes backwards,
    // and cannot leap to a later part of the route that happens to pass close by.
    const auto nearest =
        std::ranges::min_element(from, from + std::min(kSearched, points_.size() - reached_), {},
                                 [&](Vec3 point) { return glm::length(Flat(point - position)); });
    // Patience starts afresh only when the car gets to a further point, so rocking to and fro in
    // one spot still runs out of time.
    if (nearest != from) progressTime_ = session_.GameSeconds();
    reached_ = nearest - points_.begin();
    if (session_.GameSeconds() > progressTime_ + kPatienceSeconds) {
      throw Failure("stuck at {:.1f},{:.1f},{:.1f}, {:.0f} m short", position.x, position.y,
                    position.z, Left());
    }
  }

  void Steer() {
    constexpr float kLeastSight = 5;
    constexpr float kSightSeconds = 0.5f;
    constexpr float kSharp = 45;
    const Object& body = car_->Owner();
    // The point to aim for moves away with speed: 5 m when standing, 15 m at 20 m/s.
    const Vec3 aim = Ahead(kLeastSight + std::abs(car_->Speed()) * kSightSeconds);
    const float turn = DeltaAngle(YawOf(body.Forward()), YawOf(aim - body.Position()));
    const float room = RoomTowards(body.Forward());
    ChooseDirection(std::abs(turn) > kSharp, room);

    float speed = std::min(SpeedForCorners(), StoppableFrom(Left() - kArrived));
    if (std::abs(turn) > kSharp) speed = std::min(speed, kManoeuvreSpeed);
    // A corner takes it away from whatever is straight ahead, so that only slows it.
    speed = std::min(speed, std::max(StoppableFrom(room - kLeastSight), kManoeuvreSpeed));
    // Overrides the least speed granted above, which would otherwise push the car on into what
    // blocks it.
    if (room == 0) speed = 0;
    HoldSpeed(isReversing_ ? -kManoeuvreSpeed : speed);
    // In reverse the same wheel angle swings the nose the other way.
    HoldTurn(car_->Speed() < 0 ? -turn : turn);
  }

  /// It backs off from what blocks it, until it points the right way or can go no further.
  void ChooseDirection(bool isTurnSharp, float room) {
    // It takes a run-up to pass something.
    const float shortestBacking = reached_ < swerveEnd_ ? 5 : 1.5f;
    constexpr float kLongestWait = 3;
    constexpr float kMoving = 0.3f;
    const double now = session_.GameSeconds();
    if (std::abs(car_->Speed()) > kMoving) movedTime_ = now;
    // Stalled means that the speed has not passed 0.3 for more than 3 s.
    const bool isStalled = now > movedTime_ + kLongestWait;
    // Reverse ends when the way behind is blocked, or when the car points the right way and has
    // backed for long enough. Forward ends only at a sharp turn with no room ahead; a stall
    // changes either.
    const bool shouldChange = isReversing_
                                  ? RoomTowards(-car_->Owner().Forward()) == 0 ||
                                        (!isTurnSharp && now > changeTime_ + shortestBacking)
                                  : isTurnSharp && room == 0;
    if (!shouldChange && !isStalled) return;
    // Asked before the direction flips: only a car that stalled going forward, with something in
    // front, needs to pass it.
    if (isStalled && !isReversing_ && room == 0) Swerve();
    isReversing_ = !isReversing_;
    // Both clocks restart, so that the new direction gets its full time before it can count as
    // stalled.
    changeTime_ = movedTime_ = now;
  }

  /// Moves the next stretch of the route aside, to pass a car that stands in the road: to the right
  /// at first, and to the other side at each further try.
  void Swerve() {
    constexpr float kLane = 3.6f;
    constexpr std::size_t kStretch = 16;
    const Vec3 right = glm::cross(kUp, Direction(Flat(Ahead(kStretch) - Ahead(0))));
    const bool isAgain = reached_ < swerveEnd_;
    // The first try moves the points 3.6 m to the right. The next has to undo that as well, so it
    // moves them twice as far the other way, which leaves them 3.6 m to the left.
    swerve_ = isAgain ? -swerve_ : kLane;
    // Later tries keep the same end, so that points not yet moved are not shifted by the double
    // amount.
    if (!isAgain) swerveEnd_ = std::min(reached_ + kStretch, points_.size());
    for (std::size_t index = reached_; index < swerveEnd_; ++index) {
      points_[index] += right * swerve_ * (isAgain ? 2.0f : 1.0f);
    }
  }

  /// The free way beyond a safe gap at that end of the car.
  float RoomTowards(Vec3 direction) const {
    constexpr float kHalfWidth = 1;
    constexpr float kSafeGap = 3.2f;
    constexpr float kSight = 60;
    constexpr float kBumperHeight = 0.6f;
    constexpr LayerMask kObstacles{layers::kDefault, layers::kVehicle, layers::kTraffic,
                                   layers::kPeople, layers::kPedestrian};
    const Object& body = car_->Owner();
    float room = kInfinity;
    // Five spheres of radius 0.25, spaced 0.5 apart, sweep a strip 2.5 m wide without gaps.
    for (const float side : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f}) {
      // Starts level with the car's own origin, so the safe gap also has to cover the part of the
      // car beyond it. A hit at 5 m leaves 1.8 m of room, and one at 3.2 m or less leaves none.
      const Ray ray{body.PointToWorld({side * kHalfWidth, kBumperHeight, 0}), direction};
      const auto hit = Physics::Get().SphereCast(ray, kHalfWidth / 4, kSight,
                                                 {.layers = kObstacles, .ignore = &body});
      if (hit && !IsPursuer(hit->collider->Owner()))
        room = std::min(room, std::max(hit->distance - kSafeGap, 0.0f));
    }
    return room;
  }

  /// One who is on the run does not brake for the police.
  static bool IsPursuer(const Object& object) {
    return Level().isPlayerDoneSuspecious && object.FindInParents<Pursuer>();
  }

  static float StoppableFrom(float distance) {
    // The speed from which steady braking stops within the distance: 10 m allows 10 m/s. A
    // negative distance gives 0.
    return std::sqrt(2 * kBraking * std::max(distance, 0.0f));
  }

  float SpeedForCorners() const {
    constexpr float kSight = 70;
    constexpr float kChord = 8;
    constexpr float kBendDegrees = 25;
    const Vec3 heading = Flat(car_->Owner().Forward());
    for (float ahead = 0; ahead < std::min(kSight, Left()); ahead += kSpacing) {
      // Compares the car's heading with an 8 m chord of the route from each point on, and the
      // first bend of 25 degrees or more decides.
      if (AngleBetween(heading, Flat(Ahead(ahead + kChord) - Ahead(ahead))) < kBendDegrees)
        continue;
      // The speed that braking brings down to the corner speed by the bend: for one 20 m ahead,
      // the root of 25 + 200, so 15.
      return std::min(std::hypot(kCornerSpeed, StoppableFrom(ahead)), kCruiseSpeed);
    }
    return kCruiseSpeed;
  }

  void HoldSpeed(float speed) {
    constexpr float kSlack = 0.5f;
    const float error = speed - car_->Speed();
    // The slack keeps it from flicking between gas and brake. When 10 is wanted it holds W below
    // 10, nothing up to 10.5, and S above that.
    Hold(Key::W, error > (speed > 0 ? 0 : kSlack));
    Hold(Key::S, error < (speed < 0 ? 0 : -kSlack));
  }

  /// The arrows are on or off, so it taps them to keep the wheels near the angle that it wants.
  void HoldTurn(float turn) {
    constexpr float kGain = 0.8f;
    constexpr float kSlack = 0.3f;
    const float wheel = car_->Owner().Get<WheelSet>().Wheels().front().steerAngle;
    // Steers less the faster it goes: a turn of 20 degrees asks for 16 up to a speed of 5, and for
    // 8 at a speed of 10. At a standstill the division gives infinity, which the minimum turns
    // into 1.
    const float wanted = turn * kGain * std::min(kCornerSpeed / std::abs(car_->Speed()), 1.0f);
    // Lets go once the wheel has reached the angle, and presses again when it falls back.
    Hold(Key::D, wanted > kSlack && wanted > wheel);
    Hold(Key::A, wanted < -kSlack && wanted < wheel);
  }

  void Hold(Key key, bool isDown) {
    // Only changes are sent. A key not seen before counts as up, so letting go of it sends
    // nothing.
    if (std::exchange(held_[key], isDown) == isDown) return;
    Input::Get().Push(KeyEvent{.key = key, .isDown = isDown});
  }

  Session& session_;
  Handle<VehicleController> car_;
  Handle<Control> gas_;
  Polyline points_;
  std::size_t reached_ = 0;
  double progressTime_;
  // Relies on the order of the members: progressTime_ is declared before it and already set.
  double movedTime_ = progressTime_;
  double changeTime_ = progressTime_;
  std::size_t swerveEnd_ = 0;
  float swerve_ = 0;
  bool isReversing_ = false;
  std::map<Key, bool> held_;
};

}  // namespace

void DriveTo(Session& session, const Destination& destination) {
  constexpr float kRollingOutSeconds = 0.5f;
  VehicleController* car = DrivenCar();
  if (!car) throw Failure("the player is not in a car");
  // The drive is a temporary, so its destructor lets go of the keys before the wait begins.
  Drive(session, *car, destination).Run();
  session.Wait(kRollingOutSeconds);
}

Ray ParkingFor(const Destination& destination) {
  const RoadNetwork roads = RoadNetwork::Load();
  const Road& road = roads.NearestRoad(destination.position);
  const Vec3 middle = MiddleNear(road, destination.position);
  // The origin is where to park and the direction is the road's heading, kept level. For a place
  // that is the middle of the road, where its route ends too.
  return {destination.isPlace ? middle : destination.position, AtHeight(road.Heading(), 0)};
}

}  // namespace morvane::playtest
