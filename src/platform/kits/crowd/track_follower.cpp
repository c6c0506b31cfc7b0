/*
 * Moves an object along a track and looks for obstacles in its way. OnFrame takes a step of time
 * from the pacer, lets the subclass decide when enough has gathered, and then Advance brings speed
 * and offset towards the wanted values and poses the object. The place is kept in along_ and
 * offset_, which Join reads from the object once, so a later move from outside is overwritten by
 * the next advance.
 */
#include "platform/kits/crowd/track_follower.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/scene/clock.h"
#include "platform/scene/object.h"

namespace morvane {
namespace {

constexpr float kSecondsBetweenDecisions = 0.2f;
/// It looks for obstacles between these heights.
constexpr float kLowestObstacle = 0.4f;
constexpr float kHighestObstacle = 1.6f;
constexpr float kTurnRate = 10;

}  // namespace

void TrackFollower::OnEnable() {
  // Joining comes first because along_ sets the stagger: at 12.75 m the wait starts at 0.15 s,
  // leaving 0.05 s until the first decision.
  Join(track_);
  // Followers that wake together are not all to decide in the same frame.
  undecidedSeconds_ = glm::fract(along_) * kSecondsBetweenDecisions;
  pacer_.Reset();
  wantedSpeed_ = 0;
}

void TrackFollower::Join(TrackPtr track) {
  track_ = std::move(track);
  along_ = track_->NearestTo(Owner().Position());
  const Vec3 onTrack = track_->PointAt(along_);
  // The dot product with the unit vector to the right gives a signed distance, negative on the
  // left. The follower thus keeps its distance from the track when it joins, also after turning
  // round.
  offset_ = glm::dot(Owner().Position() - onTrack, PointBeside(along_, 1) - onTrack);
}

void TrackFollower::OnFrame() {
  const float seconds = pacer_.Take(Owner().Position());
  if (seconds == 0) return;
  undecidedSeconds_ += seconds;
  // Decide gets all the time since the last decision, not just this step, so that timers of
  // blocked seconds add up.
  if (undecidedSeconds_ >= kSecondsBetweenDecisions) Decide(std::exchange(undecidedSeconds_, 0));
  Advance(seconds);
}

void TrackFollower::Advance(float seconds) {
  const float rate = wantedSpeed_ > speed_ ? build_.acceleration : build_.braking;
  speed_ = MoveTowards(speed_, wantedSpeed_, rate * seconds);
  const float way = speed_ * seconds;
  // While it stands it neither turns nor sidesteps, and OnAdvanced is not called.
  if (way == 0) return;

  // Sideways motion is paid for with forward motion: at a swerve of 0.5, a step of 0.2 m shifts it
  // by 0.1 m at most.
  const float sidestep = MoveTowards(0.0f, wantedOffset_ - offset_, build_.swerve * way);
  along_ = glm::mod(along_ + way, track_->Length());
  offset_ += sidestep;

  const Vec3 heading = track_->HeadingAt(along_, build_.length);
  // The yaw turns it to where it really goes: 0.1 m aside on 0.2 m forward is about 27 degrees.
  const Quat facing = FromYaw(glm::degrees(std::atan2(sidestep, way))) *
                      LookRotation(build_.leansWithSlope ? heading : Flat(heading));
  Owner().SetPose(PointBeside(along_, offset_),
                  glm::slerp(Owner().Rotation(), facing, EaseShare(kTurnRate, seconds)));
  OnAdvanced(way);
}

Vec3 TrackFollower::PointBeside(float along, float offset) const {
  const Vec3 right = Direction(glm::cross(kUp, track_->HeadingAt(along, build_.length)));
  return track_->PointAt(along) + right * offset;
}

TrackFollower::Sighting TrackFollower::LookAhead(float offset, float reach) const {
  return LookAhead(offset, reach, build_.width, obstacleLayers);
}

TrackFollower::Sighting TrackFollower::LookAhead(float offset, float reach, float width,
                                                 LayerMask layers) const {
  const QueryFilter filter{.layers = layers, .ignore = &Owner()};
  const float stride = build_.length / 2;
  if (IsWayClear(offset, reach, width, stride, filter)) return {};
  // With a length of 1 and a reach of 2.5, six boxes of 0.5 m are tested, nearest first. A reach
  // of 0 still tests one, which tells whether something is right at the follower.
  for (float ahead = 0; ahead < reach + stride; ahead += stride) {
    const float middle = along_ + ahead + stride / 2;
    const BoxForm stretch{
        .size = {width, kHighestObstacle - kLowestObstacle, stride},
        .center = PointBeside(middle, offset) + kUp * (kLowestObstacle + kHighestObstacle) / 2.0f,
        .rotation = LookRotation(track_->HeadingAt(middle, stride))};
    const std::vector<Collider*> found = Physics::Get().OverlapBox(stretch, filter);
    // Distances count from the follower's middle and a stride is half its length, so taking one
    // off measures from its front: a hit in the box that starts at 1.5 m leaves a gap of 1 m.
    if (!found.empty()) return {.gap = std::max(ahead - stride, 0.0f), .obstacle = found.front()};
  }
  return {};
}

// One look round the whole way ahead; mostly nothing is there, and no stretch need be looked at.
bool TrackFollower::IsWayClear(float offset, float reach, float width, float stride,
                               const QueryFilter& filter) const {
  Bounds way;
  for (float ahead = 0; ahead < reach + stride; ahead += stride) {
    way.Add(PointBeside(along_ + ahead + stride / 2, offset));
  }
  // However a stretch is turned, it reaches no further than this from its middle.
  const float reachOfStretch = glm::length(Vec2(width, stride)) / 2;
  const Vec3 sideways(reachOfStretch, 0, reachOfStretch);
  way = {way.min - sideways + kUp * kLowestObstacle, way.max + sideways + kUp * kHighestObstacle};
  return Physics::Get().OverlapBox({.size = way.Size(), .center = way.Center()}, filter).empty();
}

}  // namespace morvane
