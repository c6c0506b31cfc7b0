#pragma once

#include "platform/audio/sound.h"
#include "platform/math.h"
#include "platform/scene/event.h"

namespace morvane {

/// A pane that the right weapon shatters. The colliders, renderers and NavBarrier of its object
/// then go; the object and its other components stay.
class BreakableGlass : public Component {
 public:
  SoundClip sound;
  /// Raised with the place of the blow.
  Event<Vec3> broken;

  bool IsBroken() const { return isBroken_; }
  void Break(Vec3 point);

 private:
  void ScatterShards(const Bounds& pane);

  bool isBroken_ = false;
};

}  // namespace morvane
