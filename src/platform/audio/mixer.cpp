/*
 * Wraps OpenAL: it opens a device with a context, loads each clip into a buffer when first needed,
 * and gives out voices, which are OpenAL sources that play those buffers. Both ways of opening end
 * in Open, which makes the new context current for the al calls that follow. Voices must be gone
 * before their Mixer, because deleting a source needs that context and a buffer still in use
 * cannot be deleted.
 */
#include "platform/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>

#include <cmath>

#include "platform/storage/descriptor.h"

namespace morvane {

struct Mixer::Output {
  ALCdevice* device;
  ALCcontext* context;
};

namespace {

// Takes over the device: either the Mixer ends up owning it, or it is closed here when no context
// can be made.
std::unique_ptr<Mixer> Open(ALCdevice* device, const ALCint* attributes) {
  if (!device) return nullptr;
  ALCcontext* context = alcCreateContext(device, attributes);
  if (!context) {
    alcCloseDevice(device);
    return nullptr;
  }
  alcMakeContextCurrent(context);
  // Distance is already in each voice's gain.
  alDistanceModel(AL_NONE);
  return std::make_unique<Mixer>(Mixer::Output{device, context});
}

}  // namespace

Mixer::Voice::~Voice() {
  alDeleteSources(1, &source_);
}

void Mixer::Voice::Tune(float gain, float pitch, bool loop, Vec3 direction) {
  alSourcef(source_, AL_GAIN, gain);
  alSourcef(source_, AL_PITCH, pitch);
  alSourcei(source_, AL_LOOPING, loop);
  // OpenAL's listener faces -z.
  alSource3f(source_, AL_POSITION, direction.x, direction.y, -direction.z);
}

void Mixer::Voice::SetGain(float gain) {
  alSourcef(source_, AL_GAIN, gain);
}

void Mixer::Voice::PlayFrom(float seconds) {
  // Set before playing, so that a sound which becomes audible midway joins at its present position
  // instead of the top.
  alSourcef(source_, AL_SEC_OFFSET, seconds);
  alSourcePlay(source_);
}

std::unique_ptr<Mixer> Mixer::OpenSoundCard() {
  // The drivers that are tried each complain of a missing card, which is no fault here.
  const Descriptor console(dup(STDERR_FILENO));
  const Descriptor nowhere(open("/dev/null", O_WRONLY | O_CLOEXEC));
  // Descriptor 2 belongs to the whole process, so whatever other threads write to it is lost too
  // until the second dup2 puts it back.
  dup2(nowhere.Number(), STDERR_FILENO);
  std::unique_ptr<Mixer> mixer = Open(alcOpenDevice(nullptr), nullptr);
  dup2(console.Number(), STDERR_FILENO);
  return mixer;
}

std::unique_ptr<Mixer> Mixer::OpenRecorder() {
  // Pairs of name and value, ended by 0. Record relies on them: stereo floats make two values a
  // frame.
  constexpr ALCint kAttributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                    ALC_STEREO_SOFT,
                                    ALC_FORMAT_TYPE_SOFT,
                                    ALC_FLOAT_SOFT,
                                    ALC_FREQUENCY,
                                    kRecordingRate,
                                    0};
  return Open(alcLoopbackOpenDeviceSOFT(nullptr), kAttributes);
}

Mixer::Mixer(const Output& output) : output_(std::make_unique<Output>(output)) {}

Mixer::~Mixer() {
  // The order is fixed: buffers need the current context, a context must not be current when it is
  // destroyed, and a device closes only after its contexts are gone.
  for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(output_->context);
  alcCloseDevice(output_->device);
}

std::unique_ptr<Mixer::Voice> Mixer::NewVoice(const SoundClip& clip) {
  // A clip not seen before gets 0, which OpenAL never gives to a buffer it generates. The
  // reference stores the new number straight in the map, whose key also keeps the clip alive.
  unsigned& buffer = buffers_[clip];
  if (buffer == 0) {
    alGenBuffers(1, &buffer);
    const auto bytes = static_cast<ALsizei>(clip->samples.size() * sizeof(std::int16_t));
    alBufferData(buffer, AL_FORMAT_MONO16, clip->samples.data(), bytes, clip->sampleRate);
  }
  ALuint source = 0;
  alGenSources(1, &source);
  // The source stays 0 when OpenAL has none left. The clip's buffer is kept for the next try.
  if (source == 0) return nullptr;
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
  return std::make_unique<Voice>(source);
}

std::vector<float> Mixer::Record(float seconds) {
  // A sixtieth of a second is 735 frames, and so 1470 floats.
  const auto frames = static_cast<ALCsizei>(std::lround(seconds * kRecordingRate));
  std::vector<float> samples(2 * static_cast<std::size_t>(frames));
  alcRenderSamplesSOFT(output_->device, samples.data(), frames);
  return samples;
}

}  // namespace morvane
