#pragma once

#include <memory>
#include <optional>

#include "platform/navigation/nav_mesh.h"
#include "platform/render/camera.h"

namespace morvane {

/// Moves its object, whose origin is on the ground, over the navigation mesh to a destination,
/// round obstacles and other agents. It keeps the destination while it is disabled, and goes on
/// from wherever the game has put the object meanwhile. Out of the main camera's sight it moves in
/// rare, long steps.
class NavAgent : public Component {
 public:
  explicit NavAgent(AgentSize size = AgentSize::Person);
  ~NavAgent() override;

  float speed = 3.5f;
  float acceleration = 12;
  /// How fast it turns to face the way that it moves, in degrees a second.
  float angularSpeed = 360;
  float stoppingDistance = 0;
  /// It halts, but keeps its path.
  bool isStopped = false;
  /// Read when a path is planned.
  PathRules rules;
  Vec3 velocity;

  AgentSize Size() const { return size_; }
  float Radius() const;

  /// It goes as near to the point as it can. Cheap enough to call every frame in a chase.
  void SetDestination(Vec3 point);
  std::optional<Vec3> Destination() const { return destination_; }
  /// Forgets the destination.
  void ResetPath();
  /// Puts it on the mesh near the point, at rest and with no destination. False, and nothing is
  /// changed, when there is no mesh there.
  bool Warp(Vec3 point);

  /// True from when a path is planned until it is reset, also after arriving.
  bool HasPath() const { return hasPath_; }
  /// The path does not yet lead to the latest destination.
  bool IsPathPending() const { return destination_ && isPlanStale_; }
  /// Along the path: endless before the first is planned, and 0 with no destination.
  float RemainingDistance() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  struct Route;
  /// Where the true ground was last found, as a height above the mesh.
  struct GroundProbe {
    Vec3 at;
    float heightAboveMesh = 0;
  };

  bool StayOnMesh();
  bool Attach(Vec3 point);
  void Plan();
  bool ShiftEnd();
  Vec3 WantedVelocity(float seconds);
  void TakeShortcuts(Vec3 nextCorner);
  void Move(float seconds);
  void PlaceObject();
  GroundProbe ProbeGround(Vec3 onMesh) const;

  AgentSize size_;
  Handle<NavMesh> mesh_;
  std::unique_ptr<Route> route_;
  /// Where this component last put the object.
  Vec3 placedAt_;
  std::optional<Vec3> destination_;
  bool hasPath_ = false;
  bool isPlanStale_ = false;
  double nextPlanTime_ = 0;
  double nextShortcutTime_ = 0;
  SightPacer pacer_;
  std::optional<GroundProbe> groundProbe_;
};

}  // namespace morvane
