#pragma once

#include <array>
#include <memory>

#include "platform/navigation/nav_mesh.h"
#include "platform/scene/roster.h"
#include "platform/scene/service.h"

class dtObstacleAvoidanceQuery;

namespace morvane {

class NavAgent;

/// A circle round its object that agents steer around while it runs.
class NavObstacle : public Component {
 public:
  explicit NavObstacle(float metres) : radius(metres) {}

  float radius;

  void OnEnable() override;
  void OnDisable() override;
};

/// On an object with a thin collider that may go away, such as a shop's glass. People find no way
/// through it while it runs. It must be there when the mesh is baked.
class NavBarrier : public Component {
 public:
  /// The ground that it closes.
  Bounds Footprint() const;

  void OnEnable() override { SetClosed(true); }
  void OnDisable() override { SetClosed(false); }

 private:
  void SetClosed(bool isClosed);
};

/// Knows the scene's navigation meshes, and who is in whose way.
class Navigation : public Service<Navigation> {
 public:
  Navigation();
  ~Navigation();

  /// Null while the scene has none.
  NavMesh* Mesh(AgentSize size) const { return meshes_.at(static_cast<int>(size)).OrNull(); }

 private:
  friend class NavAgent;
  friend class NavMesh;
  friend class NavObstacle;

  /// The velocity nearest to `wanted` that runs into no obstacle and no agent of the same size.
  Vec3 Avoid(const NavAgent& agent, Vec3 wanted);

  std::array<Handle<NavMesh>, 2> meshes_;
  Roster<NavAgent> agents_;
  Roster<NavObstacle> obstacles_;
  std::unique_ptr<dtObstacleAvoidanceQuery> avoidance_;
};

}  // namespace morvane
