#pragma once

#include "platform/kits/crowd/track_follower.h"
#include "platform/scene/event.h"

namespace morvane {

enum class Gait { Standing, Walking, Running };

/// A passer-by. He keeps to the right of his pavement, steps round whoever is in his way, and
/// turns back when there is no getting past.
class CrowdWalker : public TrackFollower {
 public:
  explicit CrowdWalker(TrackPtr pavement);

  float walkSpeed = 1.3f;
  float runSpeed = 3.8f;
  /// He runs while this is set.
  bool isFleeing = false;
  /// Whom he passes only with room to spare, such as a player whose eyes he would walk into: he
  /// rather waits, and turns back.
  LayerMask wideBerthLayers;

  /// For his animation.
  Event<Gait> gaitChanged;

 private:
  void Decide(float seconds) override;
  void SetGait(Gait gait);
  /// The free way along a line, counting the room that he leaves the ones he gives a wide berth.
  float GapAlong(float line) const;

  Gait gait_ = Gait::Standing;
  float blockedSeconds_ = 0;
};

}  // namespace morvane
