#pragma once

#include <optional>

#include "platform/audio/sound.h"
#include "platform/scene/component.h"

namespace morvane {

/// How a sound in the world fades: full within `near` metres, silent from `far` on.
struct Earshot {
  float near = 2;
  float far = 30;
};

/// Plays sounds from its object, in real time whatever the time scale. All of them stop when it
/// stops running.
class AudioSource : public Component {
 public:
  AudioSource() = default;
  explicit AudioSource(SoundClip soundClip) : clip(std::move(soundClip)) {}

  /// Starts `clip` from the top, ending its earlier run.
  void Play();
  /// Plays a sound once, over whatever else is playing. Started twice at the same moment, it is
  /// heard once, at the louder volume.
  void PlayOneShot(const SoundClip& sound, float volumeScale = 1);
  void Stop();
  /// Holds what is playing now where it is, until Unpause.
  void Pause();
  void Unpause();
  bool IsPlaying() const;
  /// Held by Pause, to go on from there.
  bool IsPaused() const;

  void OnEnable() override;
  void OnDisable() override;

  SoundClip clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  /// Silent, but playing on.
  bool mute = false;
  bool playOnEnable = false;
  /// Set for a sound that comes from the object's place; without it, it is heard everywhere alike.
  std::optional<Earshot> earshot;
};

/// The ears. Of several that run, the one enabled last hears.
class AudioListener : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace morvane
