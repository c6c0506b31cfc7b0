#include "platform/audio/audio.h"

#include <cmath>

#include "support/engine_test.h"

namespace morvane {
namespace {

SoundClip OneSecondHum() {
  Sound hum{.name = "hum", .sampleRate = 8000};
  for (int index = 0; index < hum.sampleRate; ++index) {
    hum.samples.push_back(static_cast<std::int16_t>(20000 * std::sin(index * 0.3f)));
  }
  return std::make_shared<Sound>(hum);
}

class Hearing : public EngineTest {
 protected:
  /// How loud the left and the right ear find it, once a change has faded in.
  Vec2 Listen() {
    RunSeconds(0.1f);
    Audio::Get().TakeRecording();
    RunSeconds(0.1f);
    const std::vector<float> samples = Audio::Get().TakeRecording();
    Vec2 peak;
    for (std::size_t index = 0; index < samples.size(); index += 2) {
      peak = glm::max(peak, glm::abs(Vec2(samples[index], samples[index + 1])));
    }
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
  ears.SetPose({-8, 0, 0}, FromYaw(180));
  const Vec2 farLeft = Listen();
  EXPECT_GT(farLeft.x, 2 * farLeft.y);
  EXPECT_LT(farLeft.x, onTheRight.y / 2);

  source.mute = true;
  EXPECT_LT(glm::length(Listen()), kSilence);
  source.mute = false;
  ears.SetPosition({-30, 0, 0});
  EXPECT_LT(glm::length(Listen()), kSilence);
  EXPECT_TRUE(source.IsPlaying());
}

TEST_F(Hearing, WithNoSoundCardAClipStillLastsItsLengthNotCountingPauses) {
  Clock::Get().SetScale(0);
  source.Play();
  RunSeconds(0.6f);
  source.Pause();
  RunSeconds(2);
  source.Unpause();
  RunSeconds(0.3f);
  EXPECT_TRUE(source.IsPlaying());
  RunSeconds(0.2f);
  EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace morvane
