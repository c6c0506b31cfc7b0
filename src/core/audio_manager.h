#pragma once

#include "core/singleton.h"
#include "platform/audio/sound.h"

namespace morvane {

class AudioSource;

/// Plays the interface sounds of the home screen and the shops. One without a clip is skipped.
class AudioManager : public Singleton<AudioManager> {
 public:
  Handle<AudioSource> soundAudioSource;
  SoundClip buttonClickSound;
  SoundClip moneyCountingSound;
  SoundClip carDoorOpenClickSound;
  SoundClip carDoorCloseSound;

  void PlayButtonClickSound() { Play(buttonClickSound); }
  void PlayMoneyCountingSound() { Play(moneyCountingSound); }
  void PlayCarDoorOpenSound() { Play(carDoorOpenClickSound); }
  void PlayCarDoorCloseSound() { Play(carDoorCloseSound); }

 private:
  void Play(const SoundClip& clip);
};

/// Silent in a scene without an AudioManager.
void PlayClickSound();

}  // namespace morvane
