/*
 * Keeps track of what agents must steer around, and picks velocities that avoid it. Obstacles
 * enter and leave the rosters as they are enabled and disabled, and Avoid goes through those
 * rosters anew on each call. Barriers work differently: they close polygons of the mesh, so that
 * paths are planned round them.
 */
#include "platform/navigation/navigation.h"

#include <DetourObstacleAvoidance.h>

#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/scene/object.h"

namespace morvane {
namespace {

// Detour ignores circles beyond this number. Avoid adds obstacles before agents, so obstacles get
// the places first.
constexpr int kMostNeighbours = 8;
/// Anything further above or below is on another floor.
constexpr float kSameFloor = 2;
constexpr dtObstacleAvoidanceParams kSampling{.velBias = 0.5f,
                                              .weightDesVel = 2,
                                              .weightCurVel = 0.75f,
                                              .weightSide = 0.75f,
                                              .weightToi = 2.5f,
                                              .horizTime = 1.5f,
                                              .adaptiveDivs = 7,
                                              .adaptiveRings = 2,
                                              .adaptiveDepth = 3};

}  // namespace

void NavObstacle::OnEnable() {
  Navigation::Get().obstacles_.Add(*this);
}

void NavObstacle::OnDisable() {
  Navigation::Get().obstacles_.Remove(*this);
}

Bounds NavBarrier::Footprint() const {
  // Agents keep this far from its faces, and it may stand on a sill this high.
  constexpr float kBerth = 0.3f;
  constexpr float kSill = 0.45f;
  const Bounds solid = Owner().Get<Collider>().WorldBounds();
  // Only the thin side is widened. A pane 4 m along x and 0.1 m along z becomes 0.7 m deep and
  // stays 4 m long.
  const Vec3 berth = (solid.Size().x < solid.Size().z ? kRight : kForward) * kBerth;
  // Only the bottom is lowered, to take in the ground under a sill.
  return {solid.min - berth - kUp * kSill, solid.max + berth};
}

void NavBarrier::SetClosed(bool isClosed) {
  NavMesh* mesh = Navigation::Get().Mesh(AgentSize::Person);
  // Footprint needs a collider, so that is checked first. Without a mesh nothing happens; barriers
  // are baked closed anyway.
  if (mesh && Owner().Find<Collider>()) mesh->SetBarrierClosed(Footprint(), isClosed);
}

Navigation::Navigation() : avoidance_(std::make_unique<dtObstacleAvoidanceQuery>()) {
  avoidance_->init(kMostNeighbours, /*maxSegments=*/1);
}

Navigation::~Navigation() = default;

Vec3 Navigation::Avoid(const NavAgent& agent, Vec3 wanted) {
  const Vec3 position = agent.Owner().Position();
  const float speed = glm::length(wanted);
  // One query serves all agents, so the circles of the last call must go.
  avoidance_->reset();
  const auto consider = [&](const Object& other, float radius, Vec3 velocity) {
    const Vec3 center = other.Position();
    if (&other == &agent.Owner() || std::abs(center.y - position.y) > kSameFloor) return;
    const float gap = glm::length(Flat(center - position)) - radius - agent.Radius();
    // What it cannot reach within the horizon is left out: at 3.5 m/s, anything with a gap of more
    // than 5.25 m. At rest, only what touches or overlaps it counts.
    if (gap > speed * kSampling.horizTime) return;
    avoidance_->addCircle(&center.x, radius, &velocity.x, &velocity.x);
  };
  obstacles_.ForEach([&](const NavObstacle& other) { consider(other.Owner(), other.radius, {}); });
  agents_.ForEach([&](const NavAgent& other) {
    if (other.Size() == agent.Size()) consider(other.Owner(), other.Radius(), other.velocity);
  });
  // Sampling tries a limited set of velocities, so with nobody near the wanted one is returned
  // exact.
  if (avoidance_->getObstacleCircleCount() == 0) return wanted;

  Vec3 chosen;
  // The speed is the upper limit for the samples, so avoiding never makes an agent faster than it
  // wanted. Its present velocity is weighed too, which damps sudden swerves.
  avoidance_->sampleVelocityAdaptive(&position.x, agent.Radius(), speed, &agent.velocity.x,
                                     &wanted.x, &chosen.x, &kSampling);
  return chosen;
}

}  // namespace morvane
