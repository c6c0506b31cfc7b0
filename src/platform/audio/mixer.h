#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/audio/sound.h"
#include "platform/math.h"

namespace morvane {

/// Turns voices into sound, on the sound card or into a buffer. Private to platform/audio.
class Mixer {
 public:
  /// One sound being mixed; it ends with this object.
  class Voice {
   public:
    explicit Voice(unsigned source) : source_(source) {}
    Voice(const Voice&) = delete;
    ~Voice();

    /// `direction` is in the listener's space; zero puts the sound in his head.
    void Tune(float gain, float pitch, bool loop, Vec3 direction);
    void SetGain(float gain);
    void PlayFrom(float seconds);

   private:
    unsigned source_;
  };

  static constexpr int kRecordingRate = 44100;

  /// Null when there is no sound card.
  static std::unique_ptr<Mixer> OpenSoundCard();
  static std::unique_ptr<Mixer> OpenRecorder();

  struct Output;
  explicit Mixer(const Output& output);
  Mixer(const Mixer&) = delete;
  ~Mixer();

  /// Null when all voices are taken.
  std::unique_ptr<Voice> NewVoice(const SoundClip& clip);
  /// The recorder's next samples, left and right in turn.
  std::vector<float> Record(float seconds);

 private:
  std::unique_ptr<Output> output_;
  std::map<SoundClip, unsigned> buffers_;
};

}  // namespace morvane
