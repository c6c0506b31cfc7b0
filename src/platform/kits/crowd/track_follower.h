#pragma once

#include "platform/kits/crowd/track.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"

namespace morvane {

/// What walkers and drivers share: each moves its object, whose origin is on the ground, along a
/// track, and looks ahead a few times a second. Whenever it is enabled it joins the track where its
/// object stands. Out of the main camera's sight it moves in rare, long steps.
class TrackFollower : public Component {
 public:
  /// What it must not run into.
  LayerMask obstacleLayers;

  float Speed() const { return speed_; }

  void OnEnable() override;
  void OnDisable() override { speed_ = 0; }
  void OnFrame() override;

 protected:
  struct Build {
    /// The room that it needs, and the stretch of track that it takes its heading from.
    float width;
    float length;
    float acceleration;
    float braking;
    /// How far it can move sideways for each metre forward.
    float swerve;
    bool leansWithSlope;
  };

  struct Sighting {
    /// The free way in front of it; endless when nothing was seen.
    float gap = kInfinity;
    const Collider* obstacle = nullptr;
  };

  TrackFollower(TrackPtr track, const Build& build) : track_(std::move(track)), build_(build) {}

  /// Chooses `wantedSpeed_` and `wantedOffset_` for the next while; `seconds` have passed.
  virtual void Decide(float seconds) = 0;
  virtual void OnAdvanced(float /*metres*/) {}

  /// Looks along the line `offset` metres to the right of the track, from its own middle on.
  Sighting LookAhead(float offset, float reach) const;
  /// The same for what lies in `layers`, in a way `width` metres wide.
  Sighting LookAhead(float offset, float reach, float width, LayerMask layers) const;
  bool IsWayClear(float offset, float reach, float width, float stride,
                  const QueryFilter& filter) const;
  void Join(TrackPtr track);

  TrackPtr track_;
  float along_ = 0;
  float offset_ = 0;
  float speed_ = 0;
  float wantedOffset_ = 0;
  float wantedSpeed_ = 0;

 private:
  Vec3 PointBeside(float along, float offset) const;
  void Advance(float seconds);

  Build build_;
  SightPacer pacer_;
  float undecidedSeconds_ = 0;
};

}  // namespace morvane
