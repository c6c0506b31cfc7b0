#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/curve.h"

namespace morvane {

/// The motion of one object, relative to the pose in which its animator found it. So one clip
/// fits bodies of any build, and doors in any wall.
struct ClipTrack {
  /// The name of an object below the animator's; empty for that object itself.
  std::string target;
  Curve offset;
  /// Euler angles.
  Curve turn;
  Curve scale;
};

struct ClipEvent {
  float time = 0;
  std::string name;
};

/// A stretch of motion with marked moments.
struct Clip {
  float seconds = 1;
  bool loops = false;
  std::vector<ClipTrack> tracks;
  /// In order of time.
  std::vector<ClipEvent> events;
  /// Root motion: how far the clip has carried the animator's object, in that object's own axes.
  Curve travel;
};

using ClipPtr = std::shared_ptr<const Clip>;

inline ClipPtr MakeClip(Clip clip) {
  return std::make_shared<const Clip>(std::move(clip));
}

}  // namespace morvane
