#include "platform/kits/crowd/crowd_walker.h"

#include <algorithm>
#include <array>

namespace morvane {
namespace {

/// The lines that he may walk on, to the right of the track, the one that he likes best first.
constexpr std::array kLines{0.4f, -0.4f, 1.1f};
constexpr float kSight = 2.5f;
/// With less free way than this he stands.
constexpr float kPersonalSpace = 0.6f;
/// The width of the way that he wants free: wider than he is, so that he passes someone who
/// stands with room to spare, and not an inch from the face of a player who looks at him.
constexpr float kBerth = 0.9f;
constexpr float kPatienceSeconds = 3;
/// The width of the way that he wants clear of those he gives a wide berth.
constexpr float kWideBerth = 2.4f;

}  // namespace

CrowdWalker::CrowdWalker(TrackPtr pavement)
    : TrackFollower(std::move(pavement), {.width = kBerth,
                                          .length = 1,
                                          .acceleration = 4,
                                          .braking = 8,
                                          .swerve = 0.7f,
                                          .leansWithSlope = false}) {}

void CrowdWalker::Decide(float seconds) {
  float widestGap = -1;
  for (const float line : kLines) {
    const float gap = GapAlong(line);
    if (gap <= widestGap) continue;
    widestGap = gap;
    wantedOffset_ = line;
    if (gap == kInfinity) break;
  }

  const bool isBlocked = widestGap < kPersonalSpace || LookAhead(offset_, 0).obstacle;
  blockedSeconds_ = isBlocked ? blockedSeconds_ + seconds : 0;
  if (blockedSeconds_ > kPatienceSeconds) {
    blockedSeconds_ = 0;
    Join(std::make_shared<Track>(track_->Reversed()));
  }
  SetGait(isBlocked ? Gait::Standing : (isFleeing ? Gait::Running : Gait::Walking));
}

float CrowdWalker::GapAlong(float line) const {
  const float gap = LookAhead(line, kSight).gap;
  if (wideBerthLayers == LayerMask{}) return gap;
  return std::min(gap, LookAhead(line, kSight, kWideBerth, wideBerthLayers).gap);
}

void CrowdWalker::SetGait(Gait gait) {
  wantedSpeed_ = gait == Gait::Standing ? 0 : (gait == Gait::Running ? runSpeed : walkSpeed);
  if (std::exchange(gait_, gait) != gait) gaitChanged.Raise(gait);
}

}  // namespace morvane
