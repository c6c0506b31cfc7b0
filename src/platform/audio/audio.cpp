#include "platform/audio/audio.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"
#include "platform/scene/object.h"

namespace morvane {
namespace {

/// Long enough that a sound that is cut off does not click, short enough to seem at once.
constexpr float kFadeSeconds = 0.03f;

/// Falls off quickly at first, as real sound does, and reaches zero at the edge of earshot.
float Loudness(const Earshot& earshot, float distance) {
  const float nearness =
      std::clamp((earshot.far - distance) / (earshot.far - earshot.near), 0.0f, 1.0f);
  return nearness * nearness;
}

}  // namespace

Audio::Audio(bool useSoundCard) {
  if (!useSoundCard) return;
  mixer_ = Mixer::OpenSoundCard();
  if (!mixer_) Log("No sound card: playing in silence");
}

void Audio::StartRecording() {
  if (mixer_) return;
  mixer_ = Mixer::OpenRecorder();
  isRecording_ = mixer_ != nullptr;
}

void Audio::Advance(float realSeconds) {
  End([](const Playback& playback) {
    return !playback.source || playback.position >= playback.clip->Seconds();
  });
  FadeTails(realSeconds);
  for (Playback& playback : playing_) {
    if (mixer_) UpdateVoice(playback, realSeconds);
    if (paused || playback.isPaused) continue;
    playback.position += realSeconds * playback.source->pitch;
    if (playback.Loops())
      playback.position = std::fmod(playback.position, playback.clip->Seconds());
  }
  if (isRecording_) {
    const std::vector<float> samples = mixer_->Record(realSeconds);
    recording_.insert(recording_.end(), samples.begin(), samples.end());
  }
}

void Audio::Begin(Playback playback) {
  const SoundClip clip = playback.clip;
  if (!clip || !playback.source->IsEnabled() || !playback.source->Owner().IsActiveInWorld()) return;
  playing_.push_back(std::move(playback));
  started.Raise(*clip);
}

void Audio::End(const std::function<bool(const Playback&)>& ends) {
  std::erase_if(playing_, [&](Playback& playback) {
    if (!ends(playback)) return false;
    // One that has played to its end has nothing left to fade.
    const bool isCut = playback.position < playback.clip->Seconds();
    if (playback.voice && isCut) {
      tails_.push_back({std::move(playback.voice), playback.gain * playback.fade});
    }
    return true;
  });
}

void Audio::FadeTails(float realSeconds) {
  // Only one that has been heard at no gain is let go: a voice ended before its mixer took the
  // last step down would stop at the level it was on.
  std::erase_if(tails_, [](const Tail& tail) { return tail.fade <= 0; });
  for (Tail& tail : tails_) {
    tail.fade -= realSeconds / kFadeSeconds;
    tail.voice->SetGain(tail.gain * std::max(tail.fade, 0.0f));
  }
}

void Audio::UpdateVoice(Playback& playback, float realSeconds) {
  const AudioSource& source = *playback.source;
  float gain = volume * source.volume * playback.volume;
  Vec3 direction;
  if (source.earshot && listeners_.empty()) {
    gain = 0;
  } else if (source.earshot) {
    const Object& ears = listeners_.back()->Owner();
    const Vec3 offset = source.Owner().Position() - ears.Position();
    gain *= Loudness(*source.earshot, glm::length(offset));
    direction = glm::conjugate(ears.Rotation()) * Direction(offset);
  }

  const bool isHeard = gain > 0 && !source.mute && !paused && !playback.isPaused;
  // As with a tail, the voice goes only once it has been tuned to silence.
  if (!isHeard && (!playback.voice || playback.fade == 0)) {
    playback.fade = 0;
    playback.voice.reset();
    return;
  }
  const float fadeStep = realSeconds / kFadeSeconds;
  playback.fade = std::clamp(playback.fade + (isHeard ? fadeStep : -fadeStep), 0.0f, 1.0f);
  if (!isHeard) gain = playback.gain;
  const bool isNew = !playback.voice;
  if (isNew) playback.voice = mixer_->NewVoice(playback.clip);
  if (!playback.voice) return;
  playback.gain = gain;
  playback.voice->Tune(gain * playback.fade, source.pitch, playback.Loops(), direction);
  if (isNew) playback.voice->PlayFrom(playback.position);
}

}  // namespace morvane
