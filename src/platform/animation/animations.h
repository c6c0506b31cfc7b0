#pragma once

#include "platform/scene/roster.h"
#include "platform/scene/service.h"

namespace morvane {

class Animator;
class Timeline;

/// The engine's side: the running timelines and animators, which enrol themselves.
class Animations : public Service<Animations> {
 public:
  Animations() = default;

  Roster<Timeline> timelines;
  Roster<Animator> animators;

  /// Timelines go first, so that the states their signals ask for show in the same frame.
  void Advance(float seconds);
};

}  // namespace morvane
