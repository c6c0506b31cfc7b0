#pragma once

#include <span>
#include <vector>

#include "platform/animation/animator_graph.h"
#include "platform/scene/handle.h"

namespace morvane {

class Object;

/// One state's clip at one moment, and how much of it covers the samples before it.
struct ClipSample {
  int state = 0;
  float time = 0;
  float weight = 1;
};

/// The objects that a graph's clips move, with their rest poses.
class Rig {
 public:
  Rig() = default;
  /// Takes the objects' present poses as their rest. Throws when a track's target is missing.
  Rig(Object& root, const AnimatorGraph& graph);

  /// Sets only those parts of each pose that some clip animates.
  void Pose(std::span<const ClipSample> samples) const;

 private:
  struct Joint {
    Handle<Object> object;
    Vec3 restPosition;
    Quat restRotation;
    Vec3 restScale;
    bool moves = false;
    bool turns = false;
    bool scales = false;
    /// By state; null where its clip leaves the joint at rest.
    std::vector<const ClipTrack*> tracks;
  };

  Joint& JointFor(Object& object, size_t stateCount);

  std::vector<Joint> joints_;
};

}  // namespace morvane
