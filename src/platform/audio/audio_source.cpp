/*
 * Turns calls on a source into changes to the list of playbacks that Audio keeps, since the source
 * itself holds no playing state. Play and PlayOneShot add entries and Stop ends them, while
 * pausing and the queries look for entries that point back at this source. Listeners sign on and
 * off in the same service, in the order of enabling.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/audio/audio.h"
#include "platform/scene/object.h"

namespace morvane {

void AudioSource::Play() {
  // This must come before Begin, or the new run would match and end as well. One-shots play on.
  Audio::Get().End([this](const Audio::Playback& playback) {
    return playback.source == this && !playback.isOneShot;
  });
  Audio::Get().Begin({.source = this, .clip = clip});
}

void AudioSource::PlayOneShot(const SoundClip& sound, float volumeScale) {
  for (Audio::Playback& playback : Audio::Get().playing_) {
    const bool isTwin = playback.source == this && playback.isOneShot && playback.clip == sound &&
                        playback.position == 0;
    // A position of 0 means that no time has passed since it began. Volumes of 0.4 and 0.9 then
    // give one sound at 0.9.
    if (isTwin) {
      playback.volume = std::max(playback.volume, volumeScale);
      return;
    }
  }
  Audio::Get().Begin({.source = this, .clip = sound, .volume = volumeScale, .isOneShot = true});
}

void AudioSource::Stop() {
  Audio::Get().End([this](const Audio::Playback& playback) { return playback.source == this; });
}

void AudioSource::Pause() {
  // Marks only the entries that exist now, so a sound started after Pause is heard. Those of other
  // sources keep their flag.
  for (auto& playback : Audio::Get().playing_) playback.isPaused |= playback.source == this;
}

void AudioSource::Unpause() {
  for (auto& playback : Audio::Get().playing_) playback.isPaused &= playback.source != this;
}

bool AudioSource::IsPlaying() const {
  return std::ranges::any_of(Audio::Get().playing_, [this](const Audio::Playback& playback) {
    return playback.source.OrNull() == this && !playback.isPaused;
  });
}

bool AudioSource::IsPaused() const {
  return std::ranges::any_of(Audio::Get().playing_, [this](const Audio::Playback& playback) {
    return playback.source.OrNull() == this && playback.isPaused;
  });
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

void AudioListener::OnEnable() {
  Audio::Get().listeners_.push_back(this);
}

void AudioListener::OnDisable() {
  std::erase(Audio::Get().listeners_, this);
}

}  // namespace morvane
