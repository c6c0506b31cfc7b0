#include "platform/navigation/nav_agent.h"

#include <DetourPathCorridor.h>

#include <array>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>

#include "platform/navigation/detour.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/clock.h"
#include "platform/scene/object.h"

namespace morvane {
namespace {

constexpr float kPersonRadius = 0.3f;
constexpr float kCarRadius = 1.5f;
/// How far from the mesh an object may stand and still be put on it.
constexpr Vec3 kAttachReach{4, 2.5f, 4};
constexpr float kSecondsBetweenPlans = 0.4f;
/// A destination that moves no further than this drags the end of the path along.
constexpr float kLongestShift = 3;
constexpr float kArrived = 0.02f;
/// How far ahead, in radii, it looks for a straighter way than the polygons give.
constexpr float kShortcutReach = 30;
/// How far the true ground may be from the mesh.
constexpr float kGroundReach = 0.45f;
/// A straighter way is looked for no more often than this, since corners seldom change.
constexpr float kSecondsBetweenShortcuts = 0.25f;

}  // namespace

struct NavAgent::Route {
  Route() { corridor.init(kLongestCorridor); }

  Vec3 Position() const { return glm::make_vec3(corridor.getPos()); }
  Vec3 End() const { return glm::make_vec3(corridor.getTarget()); }

  dtPathCorridor corridor;
  /// Only planning minds the areas: a swerve may leave them.
  dtQueryFilter anywhere = FilterFor({});
};

NavAgent::NavAgent(AgentSize size) : size_(size), route_(std::make_unique<Route>()) {
  rules.preferredAreas = MaskOf(size == AgentSize::Car ? kRoadArea : kWalkableArea);
}

NavAgent::~NavAgent() = default;

float NavAgent::Radius() const {
  return size_ == AgentSize::Car ? kCarRadius : kPersonRadius;
}

void NavAgent::SetDestination(Vec3 point) {
  if (destination_ == point) return;
  destination_ = point;
  isPlanStale_ = true;
}

void NavAgent::ResetPath() {
  destination_.reset();
  hasPath_ = false;
}

bool NavAgent::Warp(Vec3 point) {
  if (!Attach(point)) return false;
  ResetPath();
  velocity = {};
  return true;
}

float NavAgent::RemainingDistance() const {
  if (!hasPath_ || !mesh_) return destination_ ? kInfinity : 0;
  const dtPathCorridor& corridor = route_->corridor;
  const std::vector<Vec3> corners = mesh_->detour_->Straighten(
      route_->Position(), route_->End(), std::span(corridor.getPath(), corridor.getPathCount()));
  float distance = 0;
  for (std::size_t index = 1; index < corners.size(); ++index) {
    distance += glm::distance(corners[index - 1], corners[index]);
  }
  return distance;
}

void NavAgent::OnEnable() {
  Navigation::Get().agents_.Add(*this);
}

void NavAgent::OnDisable() {
  Navigation::Get().agents_.Remove(*this);
  velocity = {};
  pacer_.Reset();
}

void NavAgent::OnFrame() {
  const float seconds = pacer_.Take(Owner().Position());
  if (seconds == 0 || !StayOnMesh()) return;
  if (IsPathPending()) Plan();

  Vec3 wanted = hasPath_ && !isStopped ? WantedVelocity(seconds) : Vec3(0);
  if (wanted != Vec3(0)) wanted = Navigation::Get().Avoid(*this, wanted);
  velocity = MoveTowards(Flat(velocity), wanted, acceleration * seconds);
  if (velocity != Vec3(0)) Move(seconds);
}

bool NavAgent::StayOnMesh() {
  const Vec3 position = Owner().Position();
  if (!mesh_ || !mesh_->IsRunning()) return Attach(position);
  if (position == placedAt_) return true;
  if (glm::distance(position, placedAt_) > Radius()) return Attach(position);
  // A nudge, as from an animation.
  route_->corridor.movePosition(&position.x, &mesh_->detour_->query, &route_->anywhere);
  PlaceObject();
  return true;
}

bool NavAgent::Attach(Vec3 point) {
  NavMesh* mesh = Navigation::Get().Mesh(size_);
  const auto spot = mesh ? mesh->detour_->Nearest(point, kAttachReach, kAllAreas) : std::nullopt;
  if (!spot) return false;
  mesh_ = mesh;
  route_->corridor.reset(spot->polygon, &spot->position.x);
  groundProbe_.reset();
  hasPath_ = false;
  isPlanStale_ = true;
  nextPlanTime_ = 0;
  PlaceObject();
  return true;
}

void NavAgent::Plan() {
  const double now = Clock::Get().Time();
  if (hasPath_ && ShiftEnd()) {
    isPlanStale_ = false;
    return;
  }
  if (hasPath_ && now < nextPlanTime_) return;
  nextPlanTime_ = now + kSecondsBetweenPlans;
  isPlanStale_ = false;

  const NavMesh::Detour& detour = *mesh_->detour_;
  const auto goal = detour.Locate(*destination_, rules.areas);
  hasPath_ = goal.has_value();
  if (!goal) return;
  const NavSpot here{route_->corridor.getFirstPoly(), route_->Position()};
  const NavCorridor found = detour.FindCorridor(here, *goal, rules);
  route_->corridor.setCorridor(&found.end.x, found.polygons.data(),
                               static_cast<int>(found.polygons.size()));
  nextShortcutTime_ = 0;
}

// Saves a search while the quarry is in the open; now and then one is made all the same, since he
// may have run round something that could be passed on its other side.
bool NavAgent::ShiftEnd() {
  constexpr float kSecondsOfShifting = 1;
  if (Clock::Get().Time() > nextPlanTime_ + kSecondsOfShifting) return false;
  if (glm::distance(route_->End(), *destination_) > kLongestShift) return false;
  const dtQueryFilter filter = FilterFor(rules);
  route_->corridor.moveTargetPosition(&destination_->x, &mesh_->detour_->query, &filter);
  return glm::length(Flat(route_->End() - *destination_)) < kArrived;
}

Vec3 NavAgent::WantedVelocity(float seconds) {
  // The first of these is the start itself, which the corridor drops.
  constexpr int kCorners = 4;
  std::array<Vec3, kCorners> corners;
  std::array<unsigned char, kCorners> flags{};
  std::array<dtPolyRef, kCorners> polygons{};
  dtNavMeshQuery* query = &mesh_->detour_->query;
  const int count = route_->corridor.findCorners(&corners.front().x, flags.data(), polygons.data(),
                                                 kCorners, query, &route_->anywhere);
  if (count == 0) return {};
  TakeShortcuts(corners[std::min(count - 1, 1)]);

  const Vec3 toCorner = Flat(corners.front() - route_->Position());
  float left = glm::length(toCorner) - stoppingDistance;
  for (int index = 1; index < count; ++index) {
    left += glm::length(Flat(corners[index] - corners[index - 1]));
  }
  if (!(flags[count - 1] & DT_STRAIGHTPATH_END)) return Direction(toCorner) * speed;
  if (left < kArrived) return {};
  // Braking with half of what it could leaves a reserve, so that it does not overshoot.
  return Direction(toCorner) * std::min({speed, std::sqrt(acceleration * left), left / seconds});
}

void NavAgent::TakeShortcuts(Vec3 nextCorner) {
  const double now = Clock::Get().Time();
  if (now < nextShortcutTime_) return;
  nextShortcutTime_ = now + kSecondsBetweenShortcuts;
  const dtQueryFilter shortcuts =
      FilterFor({.areas = AreaMask(rules.areas & rules.preferredAreas)});
  route_->corridor.optimizePathVisibility(&nextCorner.x, Radius() * kShortcutReach,
                                          &mesh_->detour_->query, &shortcuts);
}

void NavAgent::Move(float seconds) {
  const Vec3 from = route_->Position();
  const Vec3 to = from + velocity * seconds;
  route_->corridor.movePosition(&to.x, &mesh_->detour_->query, &route_->anywhere);
  PlaceObject();

  constexpr float kLeastTurningSpeed = 0.2f;
  if (glm::length(velocity) < kLeastTurningSpeed) return;
  const float turn = DeltaAngle(YawOf(Owner().Forward()), YawOf(velocity));
  Owner().SetRotation(FromYaw(MoveTowards(0.0f, turn, angularSpeed * seconds)) *
                      Owner().Rotation());
}

void NavAgent::PlaceObject() {
  const Vec3 onMesh = route_->Position();
  // Between probes of the true ground, a radius apart, its height above the mesh is taken to stay
  // the same.
  if (!groundProbe_ || glm::distance(Flat(onMesh), Flat(groundProbe_->at)) > Radius()) {
    groundProbe_ = ProbeGround(onMesh);
  }
  Owner().SetPosition(onMesh + kUp * groundProbe_->heightAboveMesh);
  placedAt_ = Owner().Position();
}

NavAgent::GroundProbe NavAgent::ProbeGround(Vec3 onMesh) const {
  const auto ground = Physics::Get().Raycast({onMesh + kUp * kGroundReach, -kUp}, 2 * kGroundReach,
                                             {.layers = mesh_->groundLayers, .ignore = &Owner()});
  return {.at = onMesh, .heightAboveMesh = ground ? ground->point.y - onMesh.y : 0};
}

}  // namespace morvane
