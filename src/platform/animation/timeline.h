#pragma once

#include <functional>
#include <vector>

#include "platform/animation/curve.h"
#include "platform/scene/event.h"

namespace morvane {

class Camera;

/// Where an actor is at some moment, relative to the timeline's object.
struct ActorKey {
  float time = 0;
  Vec3 position;
  float yaw = 0;
};

/// Where the camera is and what it looks at, relative to the timeline's object.
struct ShotKey {
  float time = 0;
  Vec3 position;
  Vec3 lookAt;
  float fieldOfView = 45;
};

/// A cut scene: signals, moves of actors and camera shots over a stretch of game time. Places are
/// relative to its object, so the whole scene can be set down anywhere. It stands still while
/// disabled, and stops when its object is hidden.
class Timeline : public Component {
 public:
  explicit Timeline(float length) : seconds(length) {}

  float seconds;
  bool playsOnEnable = true;
  /// Raised at the end, but not by Stop.
  Event<> finished;

  /// Signals at one time fire in the order in which they were added. Those left over when one of
  /// them stops the timeline do not fire.
  void AddSignal(float time, std::function<void()> signal);
  /// Holds the actor only from the first key to the last. Linear keeps a walker's pace even.
  void AddMove(Object& actor, const std::vector<ActorKey>& keys,
               CurveShape shape = CurveShape::Linear);
  /// The camera glides through the keys, and cuts to the next shot when that one begins.
  void AddShot(Camera& camera, const std::vector<ShotKey>& keys);

  /// From the start, unless it is playing or paused.
  void Play();
  void Pause();
  void Stop() { state_ = State::Stopped; }
  bool IsPlaying() const { return state_ == State::Playing; }
  bool IsStopped() const { return state_ == State::Stopped; }
  float Time() const { return time_; }

  /// The engine's side.
  void Advance(float delta);

  void OnEnable() override;
  void OnDisable() override;

 private:
  enum class State { Stopped, Playing, Paused };

  struct Signal {
    float time;
    std::function<void()> call;
  };

  /// Sets something for the moment that it is given.
  struct Track {
    float start;
    float end;
    std::function<void(float)> apply;
  };

  void AddTrack(Track track);
  void ApplyTracks(float previousTime);

  std::vector<Signal> signals_;
  std::vector<Track> tracks_;
  State state_ = State::Stopped;
  float time_ = 0;
  size_t nextSignal_ = 0;
};

}  // namespace morvane
