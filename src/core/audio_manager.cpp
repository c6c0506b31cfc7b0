/*
 * Plays interface clips as one-shots on the manager's single source, passing over empty clips.
 */
#include "core/audio_manager.h"

#include "platform/audio/audio_source.h"

namespace morvane {

void AudioManager::Play(const SoundClip& clip) {
  if (clip) soundAudioSource->PlayOneShot(clip);
}

void PlayClickSound() {
  AudioManager::IfPresent(&AudioManager::PlayButtonClickSound);
}

}  // namespace morvane
