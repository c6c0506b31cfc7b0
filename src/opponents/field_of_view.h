#pragma once

#include "core/layers.h"
#include "platform/math.h"
#include "platform/scene/component.h"

namespace morvane {

/// What eyes can see from an object, looking along its +z.
struct ViewCone {
  float viewRadius = 10;
  /// The whole opening, in degrees.
  float viewAngle = 110;
  /// Of the eyes above the object.
  float eyeHeight = 1.5f;
  LayerMask targetMask{layers::kPlayer, layers::kVehicle};
  LayerMask obstacleMask = layers::kScenery;

  enum class Sight {
    /// Nothing can be said: he is too far away, or to the side.
    Outside,
    Hidden,
    Seen,
  };

  /// Looks for the player, on foot or in the car that he drives.
  Sight LookFrom(const Object& viewer) const;
};

/// A component that a FieldOfView beside it reports to.
class Watcher {
 public:
  virtual bool SeesPlayer() const = 0;
  /// Called only when it differs from SeesPlayer.
  virtual void SightChanged(bool isSeen) = 0;

 protected:
  ~Watcher() = default;
};

/// Looks five times a second. Only something in the way ends a sighting: a player who merely leaves
/// the cone is still thought to be there.
class FieldOfView : public Component, public ViewCone {
 public:
  explicit FieldOfView(const ViewCone& cone) : ViewCone(cone) {}

  void FindVisibleTargets();

  void OnEnable() override;
  void OnDisable() override { StopAllRoutines(); }

 private:
  Routine FindTargetsWithDelay(float delay);
};

}  // namespace morvane
