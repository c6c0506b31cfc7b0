/*
 * Moves the enrolled timelines and then the animators on by the same seconds, each call inside
 * Guarded.
 */
#include "platform/animation/animations.h"

#include "platform/animation/animator.h"
#include "platform/animation/timeline.h"

namespace morvane {

void Animations::Advance(float seconds) {
  const auto advance = [seconds](auto& player) {
    Guarded(&player, [&] { player.Advance(seconds); });
  };
  timelines.ForEach(advance);
  animators.ForEach(advance);
}

}  // namespace morvane
