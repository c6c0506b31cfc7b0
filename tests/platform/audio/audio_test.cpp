/*
 * Checks what a listener would hear by recording the mixed output and measuring its peaks: side,
 * distance, fades and doubled sounds. A last test makes no recording and checks only how long a
 * clip counts as playing.
 */
#include "platform/audio/audio.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>

#include "platform/audio/mixer.h"
#include "support/engine_test.h"

namespace morvane {
namespace {

SoundClip OneSecondHum() {
  Sound hum{.name = "hum", .sampleRate = 8000};
  for (int index = 0; index < hum.sampleRate; ++index) {
    // A peak of 20000 stays within the 32767 that a 16-bit sample can hold.
    hum.samples.push_back(static_cast<std::int16_t>(20000 * std::sin(index * 0.3f)));
  }
  return std::make_shared<Sound>(hum);
}

class Hearing : public EngineTest {
 protected:
  /// How loud the left and the right ear find it, once a change has faded in.
  Vec2 Listen() {
    RunSeconds(0.1f);
    // Throws away the stretch in which the change was still fading in, so only the second
    // recording is measured.
    Audio::Get().TakeRecording();
    RunSeconds(0.1f);
    const std::vector<float> samples = Audio::Get().TakeRecording();
    Vec2 peak;
    for (std::size_t index = 0; index < samples.size(); index += 2) {
      peak = glm::max(peak, glm::abs(Vec2(samples[index], samples[index + 1])));
    }
    return peak;
  }

  /// The loudest sample of a recording, either ear.
  static float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
  }

  AudioSource& source = Create().Add<AudioSource>(OneSecondHum());
};

TEST_F(Hearing, ASoundComesFromItsSideAndFadesWithDistance) {
  constexpr float kSilence = 1e-3f;
  Audio::Get().StartRecording();
  Object& ears = Create().Add<AudioListener>().Owner();
  source.earshot = Earshot{.near = 2, .far = 20};
  source.loop = true;
  source.Owner().SetPosition({3, 0, 0});
  source.Play();

  const Vec2 onTheRight = Listen();
  EXPECT_GT(onTheRight.y, 2 * onTheRight.x);
  // The source is now 11 away, still inside the far limit of 20, and turning round has moved it to
  // the left ear.
  ears.SetPose({-8, 0, 0}, FromYaw(180));
  const Vec2 farLeft = Listen();
  EXPECT_GT(farLeft.x, 2 * farLeft.y);
  EXPECT_LT(farLeft.x, onTheRight.y / 2);

  source.mute = true;
  EXPECT_LT(glm::length(Listen()), kSilence);
  source.mute = false;
  // At a distance of 33 nothing is heard, yet the source must go on playing.
  ears.SetPosition({-30, 0, 0});
  EXPECT_LT(glm::length(Listen()), kSilence);
  EXPECT_TRUE(source.IsPlaying());
}

TEST_F(Hearing, ASoundThatFallsSilentFadesToNothingBeforeItStops) {
  constexpr float kLastMoments = 0.004f;
  constexpr float kSilence = 1e-4f;
  struct Case {
    std::string_view name;
    std::function<void()> silence;
  };
  const std::vector<Case> cases{{"muted", [&] { source.mute = true; }},
                                {"paused", [&] { source.Pause(); }},
                                {"stopped", [&] { source.Stop(); }}};
  Audio::Get().StartRecording();
  Create().Add<AudioListener>();
  // A looping clip cannot end by itself, so the silence can only come from the case under test.
  source.loop = true;
  for (const Case& way : cases) {
    source.mute = false;
    source.Play();
    const float full = Listen().x;
    way.silence();
    RunSeconds(0.1f);
    const std::vector<float> samples = Audio::Get().TakeRecording();
    // Searches backwards for the last audible sample; its distance from rend is the index just
    // past it.
    const auto heard = std::ranges::find_if(
        samples.rbegin(), samples.rend(), [](float sample) { return std::abs(sample) > kSilence; });
    ASSERT_NE(heard, samples.rend()) << way.name;
    const auto end = static_cast<std::size_t>(samples.rend() - heard);
    // Doubled because left and right samples alternate. The smaller of this and end is used below,
    // so the span cannot begin before the recording.
    const std::size_t span = 2 * static_cast<std::size_t>(kLastMoments * Mixer::kRecordingRate);
    const std::span<const float> last(samples.data() + end - std::min(end, span),
                                      samples.data() + end);
    // A sudden cut would leave these last four milliseconds near full loudness.
    EXPECT_LT(Peak(last), full / 10) << way.name;
  }
}

TEST_F(Hearing, TheSameSoundStartedTwiceAtOnceIsHeardOnceAtTheLouderVolume) {
  Audio::Get().StartRecording();
  Create().Add<AudioListener>();
  source.PlayOneShot(source.clip, 0.5f);
  const float once = Listen().x;
  // The first sound must be gone, or it would add to the next measurement.
  source.Stop();
  RunSeconds(0.1f);
  source.PlayOneShot(source.clip, 0.25f);
  source.PlayOneShot(source.clip, 0.5f);
  // Adding both up would give 1.5 times the single sound, far outside the tolerance of a
  // twentieth.
  EXPECT_NEAR(Listen().x, once, once / 20);
}

TEST_F(Hearing, WithNoSoundCardAClipStillLastsItsLengthNotCountingPauses) {
  // The clip must run on although game time stands still.
  Clock::Get().SetScale(0);
  source.Play();
  RunSeconds(0.6f);
  source.Pause();
  RunSeconds(2);
  source.Unpause();
  // Makes 0.9 of the one-second clip, as the two paused seconds do not count; the next 0.2 go past
  // its end.
  RunSeconds(0.3f);
  EXPECT_TRUE(source.IsPlaying());
  RunSeconds(0.2f);
  EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace morvane
