/*
 * Binds a graph's clips to the objects they name and poses those objects relative to where they
 * stood at construction. The constructor collects one joint per object, with a track slot for each
 * state. Pose then blends the samples from first to last and writes the result over the rest pose.
 */
#include "platform/animation/rig.h"

#include <algorithm>

#include "platform/scene/object.h"

namespace morvane {

Rig::Rig(Object& root, const AnimatorGraph& graph) {
  for (size_t state = 0; state < graph.states.size(); ++state) {
    const ClipPtr& clip = graph.states[state].clip;
    if (!clip) continue;
    for (const ClipTrack& track : clip->tracks) {
      Object* target = track.target.empty() ? &root : root.FindDescendant(track.target);
      if (!target) throw std::invalid_argument("a clip animates the missing " + track.target);
      Joint& joint = JointFor(*target, graph.states.size());
      // Points into the clip itself, so the graph's clips must outlive the rig.
      joint.tracks[state] = &track;
      joint.moves |= !track.offset.IsEmpty();
      joint.turns |= !track.turn.IsEmpty();
      joint.scales |= !track.scale.IsEmpty();
    }
  }
}

Rig::Joint& Rig::JointFor(Object& object, size_t stateCount) {
  const auto known = std::ranges::find(joints_, Handle(object), &Joint::object);
  if (known != joints_.end()) return *known;
  // The reference holds only until the next joint is added, as the vector may move its contents.
  return joints_.emplace_back(Joint{.object = object,
                                    .restPosition = object.LocalPosition(),
                                    .restRotation = object.LocalRotation(),
                                    .restScale = object.LocalScale(),
                                    .tracks = std::vector<const ClipTrack*>(stateCount)});
}

void Rig::Pose(std::span<const ClipSample> samples) const {
  const ClipTrack atRest;
  for (const Joint& joint : joints_) {
    Object* object = joint.object.OrNull();
    if (!object) continue;
    Vec3 offset;
    Quat turn;
    Vec3 scale(1);
    for (const auto& [state, time, weight] : samples) {
      // A state that does not animate this joint draws it back towards rest by its weight.
      const ClipTrack& track = joint.tracks[state] ? *joint.tracks[state] : atRest;
      // With a first sample of 2 at weight 1 and a second of 6 at weight 0.25, the offset goes
      // from 0 to 2 to 3.
      offset = glm::mix(offset, track.offset.At(time), weight);
      turn = glm::slerp(turn, FromEuler(track.turn.At(time)), weight);
      scale = glm::mix(scale, track.scale.At(time, Vec3(1)), weight);
    }
    // What no clip animates is never written, so other code may set it.
    if (joint.moves) object->SetLocalPosition(joint.restPosition + offset);
    if (joint.turns) object->SetLocalRotation(joint.restRotation * turn);
    if (joint.scales) object->SetLocalScale(joint.restScale * scale);
  }
}

}  // namespace morvane
