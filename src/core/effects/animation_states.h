#pragma once

#include <utility>

#include "platform/animation/animator.h"

namespace morvane {

/// Switches root motion off the first time that its state is entered.
class AnimationStates : public StateBehaviour {
 public:
  void OnStateEnter(Animator& animator) override {
    if (!std::exchange(isdone, true)) animator.appliesRootMotion = false;
  }

 private:
  bool isdone = false;
};

}  // namespace morvane
