#pragma once

#include <string>
#include <vector>

#include "platform/animation/clip.h"

namespace morvane {

struct AnimatorState {
  std::string name;
  /// Null shows the rest pose.
  ClipPtr clip;
  float speed = 1;
  /// If set, the speed is also multiplied by this float parameter.
  std::string speedParameter;
  /// Transitions from any state do not leave this one: a death.
  bool isFinal = false;
};

/// A test of one of an animator's parameters.
struct Condition {
  std::string parameter;
  float threshold = 0;
  bool wantsAbove = true;
};

/// The bool is true, or the trigger is set.
inline Condition If(std::string parameter) {
  return {std::move(parameter), 0.5f, true};
}
inline Condition Unless(std::string parameter) {
  return {std::move(parameter), 0.5f, false};
}
inline Condition IfAbove(std::string parameter, float threshold) {
  return {std::move(parameter), threshold, true};
}
inline Condition IfAtMost(std::string parameter, float threshold) {
  return {std::move(parameter), threshold, false};
}

struct AnimatorTransition {
  /// Empty stands for any state but `to`.
  std::string from;
  std::string to;
  /// All must hold. Taking the transition uses up the triggers among them.
  std::vector<Condition> when;
  /// Not before the clip has played through once. One without conditions always waits.
  bool waitsForEnd = false;
  float fadeSeconds = 0.2f;
};

/// A small state machine over clips. It starts in its first state, and takes at most one
/// transition a frame: the first in the list that applies.
struct AnimatorGraph {
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
};

}  // namespace morvane
