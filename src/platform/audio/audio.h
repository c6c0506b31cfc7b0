#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/audio/mixer.h"
#include "platform/scene/event.h"
#include "platform/scene/service.h"

namespace morvane {

/// Keeps track of what is playing. Playback advances with the engine's real time, so the game
/// behaves the same with no sound card; only what can be heard is given a voice of the mixer.
class Audio : public Service<Audio> {
 public:
  explicit Audio(bool useSoundCard);

  /// Scales everything.
  float volume = 1;
  /// Holds everything where it is.
  bool paused = false;

  /// Raised for each sound that starts.
  Event<const Sound&> started;

  /// For a headless run: from now on mixes into a buffer, which TakeRecording empties.
  void StartRecording();
  /// Left and right samples in turn.
  std::vector<float> TakeRecording() { return std::exchange(recording_, {}); }

  /// The engine's side.
  void Advance(float realSeconds);

 private:
  friend class AudioListener;
  friend class AudioSource;
  friend SoundClip LoadSound(std::string_view name);

  struct Playback {
    Handle<AudioSource> source;
    SoundClip clip;
    float volume = 1;
    bool isOneShot = false;
    bool isPaused = false;
    float position = 0;
    /// Eases the voice in and out as it becomes audible or not, so that it never clicks.
    float fade = 1;
    float gain = 0;
    std::unique_ptr<Mixer::Voice> voice;

    bool Loops() const { return source->loop && !isOneShot; }
  };

  /// A voice that goes on for a moment after its sound has stopped, falling silent.
  struct Tail {
    std::unique_ptr<Mixer::Voice> voice;
    float gain;
    float fade = 1;
  };

  void Begin(Playback playback);
  /// Ends the playbacks that `ends` picks, letting their voices fade out.
  void End(const std::function<bool(const Playback&)>& ends);
  void UpdateVoice(Playback& playback, float realSeconds);
  void FadeTails(float realSeconds);

  std::unique_ptr<Mixer> mixer_;
  bool isRecording_ = false;
  std::vector<float> recording_;
  std::map<std::string, SoundClip> library_;
  std::vector<AudioListener*> listeners_;
  std::vector<Playback> playing_;
  std::vector<Tail> tails_;
};

}  // namespace morvane
