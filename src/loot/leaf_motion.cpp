/*
 * Derives a leaf's pose from the stored shut pose and the start time, with nothing accumulated
 * from frame to frame. Reset must come before the first pose, and Begin before each movement.
 */
#include "loot/leaf_motion.h"

#include "platform/scene/clock.h"
#include "platform/scene/object.h"

namespace morvane {

void LeafMotion::Reset(const Object& leaf, Quat openTurn, Vec3 openSlide) {
  shutPosition_ = leaf.LocalPosition();
  shutRotation_ = leaf.LocalRotation();
  openTurn_ = openTurn;
  openSlide_ = openSlide;
}

void LeafMotion::Begin(bool opens, float seconds) {
  opens_ = opens;
  startTime_ = Clock::Get().Time();
  seconds_ = seconds;
}

void LeafMotion::Apply(Object& leaf) const {
  Pose(leaf, std::min(static_cast<float>(Clock::Get().Time() - startTime_) / seconds_, 1.0f));
}

void LeafMotion::Pose(Object& leaf, float progress) const {
  constexpr float kBriskness = 3;
  // Divided by the share at 1, so progress 1 gives exactly 1 and the leaf ends fully open or shut.
  const float covered = EaseShare(kBriskness, progress) / EaseShare(kBriskness, 1);
  const float openness = opens_ ? covered : 1 - covered;
  leaf.SetLocalPosition(shutPosition_ + shutRotation_ * openSlide_ * openness);
  leaf.SetLocalRotation(shutRotation_ * glm::slerp(Quat(), openTurn_, openness));
}

}  // namespace morvane
