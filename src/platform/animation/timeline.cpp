/*
 * Plays a cut scene by running one clock, time_, over two lists sorted by time: signals and
 * tracks. AddMove and AddShot turn keys into curves that a track's closure samples. Advance moves
 * the clock, sets the tracks to the new time, then fires the signals that have come due, and last
 * ends the scene. It does nothing until Play has set the state to Playing.
 */
#include "platform/animation/timeline.h"

#include <algorithm>

#include "platform/animation/animations.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"

namespace morvane {
namespace {

// A float member is spread over a Vec3, so yaw and field of view use the same curve type as
// positions and are read back from x.
template <class Key, class Value>
Curve CurveOf(const std::vector<Key>& keys, Value Key::* member,
              CurveShape shape = CurveShape::Smooth) {
  Curve curve{.shape = shape};
  for (const Key& key : keys) curve.keys.push_back({key.time, Vec3(key.*member)});
  return curve;
}

}  // namespace

void Timeline::AddSignal(float time, std::function<void()> signal) {
  signals_.insert(std::ranges::upper_bound(signals_, time, {}, &Signal::time),
                  {time, std::move(signal)});
}

void Timeline::AddMove(Object& actor, const std::vector<ActorKey>& keys, CurveShape shape) {
  auto apply = [this, actor = Handle(actor), path = CurveOf(keys, &ActorKey::position, shape),
                yaw = CurveOf(keys, &ActorKey::yaw)](float time) {
    if (!actor) return;
    actor->SetPose(Owner().PointToWorld(path.At(time)),
                   Owner().Rotation() * FromYaw(yaw.At(time).x));
  };
  // Braces evaluate from left to right, so with no keys at(0) throws before back() is reached.
  AddTrack({keys.at(0).time, keys.back().time, std::move(apply)});
}

void Timeline::AddShot(Camera& camera, const std::vector<ShotKey>& keys) {
  auto apply = [this, camera = Handle(camera), path = CurveOf(keys, &ShotKey::position),
                focus = CurveOf(keys, &ShotKey::lookAt),
                lens = CurveOf(keys, &ShotKey::fieldOfView)](float time) {
    if (!camera) return;
    camera->Owner().SetPosition(Owner().PointToWorld(path.At(time)));
    camera->Owner().LookAt(Owner().PointToWorld(focus.At(time)));
    camera->fieldOfView = lens.At(time).x;
  };
  AddTrack({keys.at(0).time, keys.back().time, std::move(apply)});
}

void Timeline::AddTrack(Track track) {
  // Sorted by start, so where two shots of one camera overlap, the later one is applied last and
  // wins.
  tracks_.insert(std::ranges::upper_bound(tracks_, track.start, {}, &Track::start),
                 std::move(track));
}

void Timeline::Play() {
  // Only a stopped timeline rewinds; a paused one goes on from time_ with its next signal.
  if (std::exchange(state_, State::Playing) != State::Stopped) return;
  time_ = 0;
  nextSignal_ = 0;
  ApplyTracks(0);
}

void Timeline::Pause() {
  if (IsPlaying()) state_ = State::Paused;
}

void Timeline::Advance(float delta) {
  if (!IsPlaying()) return;
  // exchange hands over the old time while ApplyTracks reads the new one: at 9.9 of 10 seconds, a
  // delta of 0.2 gives 9.9 and 10.
  ApplyTracks(std::exchange(time_, std::min(time_ + delta, seconds)));
  // A signal may stop, pause or replay the timeline, so the state is checked each time round. The
  // index moves on before the call, so that a replay's reset to 0 stands.
  while (IsPlaying() && nextSignal_ < signals_.size() && signals_[nextSignal_].time <= time_) {
    Guarded(this, signals_[nextSignal_++].call);
  }
  if (IsPlaying() && time_ >= seconds) {
    // Stopped before the event, so that a handler can call Play and start afresh.
    Stop();
    finished.Raise();
  }
}

// A track that ended within this frame is still set to its last key.
void Timeline::ApplyTracks(float previousTime) {
  for (const Track& track : tracks_) {
    if (track.start <= time_ && previousTime <= track.end) track.apply(time_);
  }
}

void Timeline::OnEnable() {
  Animations::Get().timelines.Add(*this);
  // A timeline that was disabled while playing keeps its state and time, and so carries on here
  // without a rewind.
  if (playsOnEnable) Play();
}

void Timeline::OnDisable() {
  Animations::Get().timelines.Remove(*this);
  if (!Owner().IsActiveInWorld()) Stop();
}

}  // namespace morvane
