/*
 * Builds the camera's local pose anew each frame from a bob, a kick and a collapse. Kick and
 * Collapse only record what is wanted; OnFrame eases towards it, taking pace and ground contact
 * from the Walker found in OnStart. The parent's pose is read but not changed.
 */
#include "platform/kits/first_person/head_motion.h"

#include <cmath>

#include "platform/kits/first_person/walker.h"
#include "platform/scene/clock.h"
#include "platform/scene/object.h"

namespace morvane {
namespace {

/// Sideways and up, at a run.
constexpr Vec2 kBobReach{0.018f, 0.028f};
constexpr float kBobEaseRate = 8;
constexpr float kKickRate = 30;
constexpr float kRecoveryRate = 7;
constexpr float kCollapseSeconds = 0.7f;
constexpr float kLyingEyeHeight = 0.3f;
constexpr float kLyingRoll = 70;

}  // namespace

void HeadMotion::OnStart() {
  walker_ = Owner().FindInParents<Walker>();
}

void HeadMotion::OnFrame() {
  const float seconds = Clock::Get().Delta();
  const float pace = walker_->IsOnGround() ? walker_->Speed() / walker_->settings.runSpeed : 0;
  bobShare_ = glm::mix(bobShare_, std::min(pace, 1.0f), EaseShare(kBobEaseRate, seconds));
  // The view chases a target that itself decays more slowly, so it snaps out and then swings back.
  kick_ = glm::mix(kick_, kickTarget_, EaseShare(kKickRate, seconds));
  kickTarget_ *= 1 - EaseShare(kRecoveryRate, seconds);
  if (isCollapsing_) collapse_ = MoveTowards(collapse_, 1, seconds / kCollapseSeconds);

  const Object& head = *Owner().Parent();
  const float fallen = collapse_ * collapse_;
  const float drop = (head.Position().y - walker_->Feet().y - kLyingEyeHeight) * fallen;
  // Undoing the head's rotation makes him fall straight down even when he looks up.
  Owner().SetLocalPosition(Bob() - glm::conjugate(head.Rotation()) * kUp * drop);
  Owner().SetLocalEuler(kick_ + kForward * kLyingRoll * fallen);
}

Vec3 HeadMotion::Bob() const {
  // A pace is half a turn: one sway to one side, and one whole rise and dip, lowest at the
  // footfall.
  const float phase = walker_->Paces() * kPi;
  return Vec3(kBobReach * Vec2(std::sin(phase), -std::cos(2 * phase)), 0) * bobShare_;
}

}  // namespace morvane
