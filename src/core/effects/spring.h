#pragma once

// The half-second tweens of the reward screens, which overshoot a little.

#include "platform/animation/tween.h"

namespace morvane {

inline constexpr float kSpringSeconds = 0.5f;

inline void SpringToScale(Object& object, float scale, std::function<void()> onComplete = {}) {
  ScaleTo(object, {.x = scale,
                   .y = scale,
                   .time = kSpringSeconds,
                   .ease = Ease::OutBack,
                   .onComplete = std::move(onComplete)});
}

inline void SpringToHeight(Object& object, float y) {
  MoveTo(object, {.y = y, .time = kSpringSeconds, .ease = Ease::OutBack, .isLocal = true});
}

}  // namespace morvane
