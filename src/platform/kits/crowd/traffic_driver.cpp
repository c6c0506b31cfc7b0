/*
 * Chooses a car's line and speed, while TrackFollower does the moving. Decide settles the line
 * first, because that determines which gap counts, and then takes the lowest of the speeds that
 * the line, the bends and the obstacle ahead allow. The wanted offset lasts between decisions, so
 * a pass goes on until the lane has room again.
 */
#include "platform/kits/crowd/traffic_driver.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/object.h"

namespace morvane {
namespace {

constexpr float kCarLength = 4.6f;
/// In metres a second squared: how hard it likes to brake and to corner.
constexpr float kGentleBraking = 3.5f;
constexpr float kGentleCornering = 3;
constexpr float kSight = 24;
/// It stops this far behind an obstacle, which leaves room to pull out.
constexpr float kStandingGap = 5;
constexpr float kPassingLine = -2.9f;
constexpr float kPassingSpeed = 4;
constexpr float kPatienceSeconds = 3;

/// The speed from which it can gently slow to `target` within `distance`.
float SpeedToReach(float target, float distance) {
  // With 7 m left before a stop this gives sqrt(2 * 3.5 * 7) = 7 m/s. A negative distance counts
  // as none.
  return std::sqrt(target * target + 2 * kGentleBraking * std::max(distance, 0.0f));
}

}  // namespace

TrafficDriver::TrafficDriver(TrackPtr lane)
    : TrackFollower(std::move(lane), {.width = 2.3f,
                                      .length = kCarLength,
                                      .acceleration = 3,
                                      .braking = 12,
                                      .swerve = 0.5f,
                                      .leansWithSlope = true}) {}

void TrafficDriver::Decide(float seconds) {
  const Sighting inLane = LookAhead(0, kSight);
  ChooseLine(inLane, seconds);

  const bool isPassing = wantedOffset_ != 0;
  const float gap = isPassing ? LookAhead(kPassingLine, kSight).gap : inLane.gap;
  // The way that it covers until about the next decision is taken off the gap beforehand. An
  // endless gap gives an endless speed, which drops out of the minimum.
  wantedSpeed_ = std::min({isPassing ? kPassingSpeed : cruiseSpeed, SpeedForBends(),
                           SpeedToReach(0, gap - kStandingGap - speed_ * seconds)});
  // Between two lines, the looks along either one miss what is beside the car, so it also checks
  // where it is now.
  if (offset_ != wantedOffset_ && LookAhead(offset_, 0).obstacle) wantedSpeed_ = 0;
}

void TrafficDriver::OnAdvanced(float metres) {
  // Way over radius is the angle in radians: 0.35 m on a wheel of 0.35 m is 1, about 57 degrees.
  const Quat roll = AngleAxis(glm::degrees(metres / wheelRadius), kRight);
  for (const Handle<Object> wheel : wheels) wheel->SetLocalRotation(wheel->LocalRotation() * roll);
}

void TrafficDriver::ChooseLine(const Sighting& inLane, float seconds) {
  if (wantedOffset_ != 0) {
    if (inLane.gap > 2 * kStandingGap) wantedOffset_ = 0;
    return;
  }
  const TrafficDriver* leader =
      inLane.obstacle ? inLane.obstacle->Owner().FindInParents<TrafficDriver>() : nullptr;
  // A leader that is running is queued behind for as long as it takes; one that is not counts as
  // an ordinary obstacle.
  const bool isHeldUp = inLane.obstacle && speed_ == 0 && !(leader && leader->IsRunning());
  blockedSeconds_ = isHeldUp ? blockedSeconds_ + seconds : 0;
  if (blockedSeconds_ > kPatienceSeconds && !LookAhead(kPassingLine, kSight).obstacle) {
    wantedOffset_ = kPassingLine;
  }
}

float TrafficDriver::SpeedForBends() const {
  float speed = kInfinity;
  Vec3 heading = track_->HeadingAt(along_ - kCarLength / 2, kCarLength);
  for (float ahead = 0; ahead < kSight; ahead += kCarLength) {
    const Vec3 next = track_->HeadingAt(along_ + ahead + kCarLength / 2, kCarLength);
    const float bend = glm::radians(AngleBetween(std::exchange(heading, next), next));
    if (bend == 0) continue;
    // The radius is length over angle: 0.46 radians in 4.6 m make 10 m, so sqrt(3 * 10), about 5.5
    // m/s, is the speed at the bend. Further off, more is allowed.
    speed = std::min(speed, SpeedToReach(std::sqrt(kGentleCornering * kCarLength / bend), ahead));
  }
  return speed;
}

}  // namespace morvane
