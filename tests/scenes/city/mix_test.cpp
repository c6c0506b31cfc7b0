// Listens to the game's own mix as it leaves the mixer, on a short walk and drive, and holds it to
// what a player needs to hear.

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

#include "opponents/police_car.h"
#include "platform/audio/audio.h"
#include "platform/audio/mixer.h"
#include "platform/input/input.h"
#include "platform/kits/first_person/walker.h"
#include "platform/kits/vehicle/vehicle_controller.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/world.h"
#include "services/ads_respnse_handle.h"
#include "support/city_test.h"

namespace morvane {
namespace {

constexpr float kRate = Mixer::kRecordingRate;
using Samples = std::vector<float>;

float Decibels(double power) {
  return static_cast<float>(10 * std::log10(std::max(power, 1e-12)));
}

/// A second-order Butterworth section; two in a row make a steep edge.
class Biquad {
 public:
  Biquad(float hertz, float q, bool isHighPass) {
    const double w = 2 * std::numbers::pi * hertz / kRate;
    const double alpha = std::sin(w) / (2 * q);
    const double c = std::cos(w);
    const double a0 = 1 + alpha;
    const double edge = isHighPass ? (1 + c) / 2 : (1 - c) / 2;
    b_ = {edge / a0, (isHighPass ? -2 : 2) * edge / a0, edge / a0};
    a_ = {-2 * c / a0, (1 - alpha) / a0};
  }

  /// Lifts everything above the corner by that many decibels: the first stage of K-weighting.
  static Biquad HighShelf(float hertz, float q, float decibels) {
    const double w = 2 * std::numbers::pi * hertz / kRate;
    const double gain = std::pow(10.0, decibels / 40);
    const double alpha = std::sin(w) / (2 * q);
    const double c = std::cos(w);
    const double root = 2 * std::sqrt(gain) * alpha;
    const double a0 = (gain + 1) - (gain - 1) * c + root;
    return Biquad(
        {gain * ((gain + 1) + (gain - 1) * c + root) / a0,
         -2 * gain * ((gain - 1) + (gain + 1) * c) / a0,
         gain * ((gain + 1) + (gain - 1) * c - root) / a0},
        {2 * ((gain - 1) - (gain + 1) * c) / a0, ((gain + 1) - (gain - 1) * c - root) / a0});
  }

  void Apply(Samples& samples) const {
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (float& sample : samples) {
      const double y = b_[0] * sample + b_[1] * x1 + b_[2] * x2 - a_[0] * y1 - a_[1] * y2;
      x2 = std::exchange(x1, sample);
      y2 = std::exchange(y1, y);
      sample = static_cast<float>(y);
    }
  }

 private:
  Biquad(std::array<double, 3> b, std::array<double, 2> a) : b_(b), a_(a) {}

  std::array<double, 3> b_;
  std::array<double, 2> a_;
};

Samples Filtered(Samples samples, float hertz, bool isHighPass) {
  for (const float q : {0.541f, 1.307f}) Biquad(hertz, q, isHighPass).Apply(samples);
  return samples;
}

Samples Above(const Samples& samples, float hertz) {
  return Filtered(samples, hertz, true);
}

std::size_t At(float seconds) {
  return static_cast<std::size_t>(seconds * kRate);
}

double Power(const Samples& samples, std::size_t from, std::size_t to) {
  to = std::min(to, samples.size());
  if (from >= to) return 0;
  double sum = 0;
  for (std::size_t index = from; index < to; ++index) sum += samples[index] * samples[index];
  return sum / static_cast<double>(to - from);
}

/// The levels of successive windows.
std::vector<float> Levels(const Samples& samples, float window, float hop = 0.01f) {
  std::vector<float> levels;
  for (std::size_t from = 0; from + At(window) <= samples.size(); from += At(hop)) {
    levels.push_back(Decibels(Power(samples, from, from + At(window))));
  }
  return levels;
}

float Loudest(const Samples& samples, float window = 0.05f) {
  const std::vector<float> levels = Levels(samples, window);
  return levels.empty() ? -120 : *std::ranges::max_element(levels);
}

float Median(std::vector<float> values) {
  if (values.empty()) return -120;
  std::ranges::nth_element(values, values.begin() + values.size() / 2);
  return values[values.size() / 2];
}

Samples Part(const Samples& samples, float from, float to) {
  return {samples.begin() + std::min(At(from), samples.size()),
          samples.begin() + std::min(At(to), samples.size())};
}

/// The largest fall, and rise, of the level below 250 Hz from one 10 ms to the next but one, round
/// a moment. A sound cut off between two samples falls by 20 dB and more.
Vec2 Steps(const Samples& low, float at) {
  const std::vector<float> levels = Levels(Part(low, at - 0.1f, at + 0.3f), 0.01f, 0.005f);
  Vec2 steps;
  for (std::size_t index = 2; index < levels.size(); ++index) {
    steps =
        glm::max(steps, Vec2(levels[index - 2] - levels[index], levels[index] - levels[index - 2]));
  }
  return steps;
}

/// How alike the mix is to itself some seconds later, from 0 for strangers to 1 for a copy: the
/// correlation of the levels in four bands, 50 ms at a time, at the lag where it is highest.
float Repetition(const Samples& samples, float shortest, float longest) {
  constexpr float kFrame = 0.05f;
  std::vector<std::vector<float>> bands;
  const Samples low = Filtered(samples, 300, false);
  const Samples high = Above(samples, 3000);
  for (const Samples& band : {low, Filtered(Above(samples, 300), 1000, false),
                              Filtered(Above(samples, 1000), 3000, false), high}) {
    std::vector<float> levels = Levels(band, kFrame, kFrame);
    const float mean =
        std::reduce(levels.begin(), levels.end()) / static_cast<float>(levels.size());
    float spread = 0;
    for (float& level : levels) {
      level -= mean;
      spread += level * level;
    }
    spread = std::sqrt(spread / static_cast<float>(levels.size()));
    for (float& level : levels) level /= spread;
    bands.push_back(std::move(levels));
  }
  float highest = 0;
  const std::size_t frames = bands.front().size();
  for (auto lag = static_cast<std::size_t>(shortest / kFrame);
       lag <= static_cast<std::size_t>(longest / kFrame) && lag < frames; ++lag) {
    double sum = 0;
    for (const std::vector<float>& levels : bands) {
      for (std::size_t frame = 0; frame + lag < frames; ++frame) {
        sum += levels[frame] * levels[frame + lag];
      }
    }
    highest =
        std::max(highest, static_cast<float>(sum / (4.0 * static_cast<double>(frames - lag))));
  }
  return highest;
}

/// K-weighted, as loudness meters hear: a shelf that lifts the highs by 4 dB and a gentle cut
/// below 38 Hz.
Samples KWeighted(Samples samples) {
  Biquad::HighShelf(1682, 0.7072f, 4).Apply(samples);
  Biquad(38, 0.5f, true).Apply(samples);
  return samples;
}

/// Loudness units of the loudest 400 ms.
float Lufs(const Samples& samples) {
  return Loudest(KWeighted(samples), 0.4f) - 0.691f;
}

/// How long the level takes from 3 dB to 40 dB under what it was just before the moment, 2 ms at
/// a time. A sound cut off takes no time at all.
float FadeSeconds(const Samples& samples, float at) {
  constexpr float kWindow = 0.002f;
  const float before = Median(Levels(Part(samples, at - 0.1f, at), kWindow, kWindow));
  const std::vector<float> after = Levels(Part(samples, at, at + 0.5f), kWindow, kWindow);
  const auto under = [&](float decibels) {
    return std::ranges::find_if(after, [&](float level) { return level < before - decibels; });
  };
  return static_cast<float>(under(40) - under(3)) * kWindow;
}

/// Keeps what the game sounded like, from the moment it starts listening.
class ListeningTest : public CityTest {
 protected:
  void StartListening() {
    Audio::Get().StartRecording();
    start_ = session.GameSeconds();
  }

  /// Seconds since the recording began.
  float Now() const { return static_cast<float>(session.GameSeconds() - start_); }

  /// Plays the lines and keeps what they sounded like.
  void Listen(std::string_view script) {
    Play(script);
    const Samples stereo = Audio::Get().TakeRecording();
    for (std::size_t index = 0; index + 1 < stereo.size(); index += 2) {
      mix_.push_back((stereo[index] + stereo[index + 1]) / 2);
    }
  }

  /// The median loudness of its 400 ms, as the street's bed is measured.
  float TypicalLoudness(float from, float to) const {
    return Median(Levels(Part(KWeighted(mix_), from, to), 0.4f)) - 0.691f;
  }

  Samples mix_;
  double start_ = 0;
};

class MixTest : public ListeningTest {
 protected:
  void SetUp() override {
    EnterCity();
    Play("wait 2");
    StartListening();
    Walker& walker = Refs().FPSplayer->Get<Walker>();
    walker.stepped.Add(walker, [this](GroundMaterial) { steps_.push_back(Now()); });
  }

  void HoldKey(Key key, bool isDown) {
    Input::Get().Push(KeyEvent{.key = key, .isDown = isDown});
    session.Step();
  }

  /// The steps taken between the two moments, each at its loudest above 1 kHz.
  std::vector<float> StepLevels(const Samples& high, float from, float to) const {
    std::vector<float> levels;
    for (const float step : steps_) {
      if (step >= from && step < to) levels.push_back(Loudest(Part(high, step, step + 0.12f)));
    }
    return levels;
  }

  /// Drives the car into a wall at that speed, and returns the moment that it struck.
  float Crash(float kmh) {
    Object& car = Level().CurrentDrivenCar->Owner();
    Object& wall = World::Get().Create("wall");
    wall.SetPose(car.Position() + car.Forward() * 6.0f + kUp * 1.5f, car.Rotation());
    auto& box = wall.Add<BoxCollider>(Vec3(10, 3, 1));
    std::optional<float> struck;
    auto& impacted = car.Get<VehicleController>().impacted;
    impacted.Add(box, [&](const Impact&) { struck = struck.value_or(Now()); });
    for (int frame = 0; frame < 300 && !struck; ++frame) {
      car.Get<Rigidbody>().SetVelocity(car.Forward() * (kmh / 3.6f));
      session.Step();
    }
    impacted.Remove(box);
    Listen("wait 1.5");
    wall.Destroy();
    Listen("wait 0.5");
    EXPECT_TRUE(struck) << kmh;
    return struck.value_or(0);
  }

  /// Stops a dispatch car that far ahead of him, and returns when it was heard there, its siren
  /// as when it chases or patrols.
  Vec2 HearSiren(float metres, bool isOnPatrol) {
    Object& player = *Refs().FPSplayer;
    Object& car = *Refs().PoliceCar;
    car.Get<NavAgent>().SetEnabled(false);
    car.Get<PoliceCar>().isCrimeChecked = isOnPatrol;
    car.SetPosition(player.Position() + player.Forward() * metres);
    Listen("wait 1");
    const float from = Now();
    Listen("wait 2");
    car.SetPosition(player.Position() + player.Forward() * 500.0f);
    Listen("wait 1");
    return {from, from + 2};
  }

  /// A passer-by's cry a few steps ahead of him, as one cries out who is run over.
  Vec2 HearCry(const Handle<AudioSource>& cry) {
    constexpr float kStepsAway = 3;
    Object& player = *Refs().FPSplayer;
    cry->Owner().SetPosition(player.Position() + player.Forward() * kStepsAway);
    const float from = Now();
    cry->Play();
    Listen("wait 1.5");
    return {from, Now()};
  }

  std::vector<float> steps_;
};

TEST_F(MixTest, StepsStandOutCrashesAreTheLoudestAndNothingIsCutOff) {
  Listen("wait 4");
  const float walking = Now();
  Listen("key W 4");
  const float running = Now();
  HoldKey(Key::Shift, true);
  Listen("key W 4");
  HoldKey(Key::Shift, false);
  const float stopped = Now();
  const Vec2 chasing = HearSiren(6, false);
  const Vec2 patrolling = HearSiren(8, true);
  std::vector<Vec2> cries;
  for (const Handle<AudioSource>& cry : {Refs().DeathSound, Refs().DeathGirlSound}) {
    cries.push_back(HearCry(cry));
  }
  const float heard = Now();
  Listen("wait 1\nuse frontDoor\nuntil shown CarControles within 3\nkey T\nwait 2\nkey W 5");
  const float paused = Now();
  Listen("key Esc\nwait 1");
  const float resumed = Now();
  Listen("tap resumeBtn\nwait 1");
  const float driven = Now();
  std::vector<float> crashes;
  std::vector<float> crashLoudness;
  for (const float kmh : {15.0f, 40.0f, 50.0f, 60.0f, 95.0f}) {
    const float at = Crash(kmh);
    crashes.push_back(Loudest(Part(mix_, at, at + 0.4f)));
    crashLoudness.push_back(Lufs(Part(mix_, at, at + 0.5f)));
  }
  const float over = Now();
  Level().ShowGameOverPannel();
  Listen("wait 1");

  const Samples high = Above(mix_, 1000);
  const float street = Median(Levels(Part(high, 0.5f, walking), 0.05f));
  const float walk = Median(StepLevels(high, walking, running));
  const float run = Median(StepLevels(high, running, stopped));
  EXPECT_GT(walk, street + 6);
  EXPECT_GT(run, walk + 3);
  EXPECT_GT(std::ranges::count_if(steps_, [&](float at) { return at >= running && at < stopped; }),
            std::ranges::count_if(steps_, [&](float at) { return at >= walking && at < running; }));

  EXPECT_TRUE(std::ranges::is_sorted(crashes, std::less_equal()))
      << testing::PrintToString(crashes);
  // Everything before the crashes: steps, doors, the engine's start and its full throttle, clicks.
  const float atSpeed = crashes[3];
  EXPECT_LT(Loudest(Part(mix_, 0, stopped)), atSpeed);
  EXPECT_LT(Loudest(Part(mix_, heard, driven)), atSpeed);

  // In loudness, as a player hears it: a crash in town stands well clear of his running, and the
  // siren of a car after him, close by, still gives way to a crash; one that only patrols, or a
  // passer-by's cry, gives way to the siren.
  const float streetLoudness = TypicalLoudness(0.5f, walking);
  const float runLoudness = Lufs(Part(mix_, running, stopped));
  const float sirenLoudness = Lufs(Part(mix_, chasing.x, chasing.y));
  EXPECT_GT(crashLoudness[2], runLoudness + 6) << testing::PrintToString(crashLoudness);
  EXPECT_LT(sirenLoudness, crashLoudness[3] - 2);
  EXPECT_LT(Lufs(Part(mix_, patrolling.x, patrolling.y)), streetLoudness + 4);
  for (const Vec2& cry : cries) EXPECT_LT(Lufs(Part(mix_, cry.x, cry.y)), sirenLoudness - 2);

  const Samples low = Filtered(mix_, 250, false);
  for (const float at : {paused, resumed}) {
    const Vec2 steps = Steps(low, at);
    EXPECT_LT(std::max(steps.x, steps.y), 15) << at;
  }
  // The game is over: every sound fades out, none is cut.
  EXPECT_GT(FadeSeconds(mix_, over), 0.025f);
}

TEST_F(MixTest, ThePauseHoldsTheRadiosSongWhereItIs) {
  constexpr float kIntoTheSong = 2;
  Listen("use frontDoor\nuntil shown CarControles within 3");
  const AudioSource& radio = *Refs().carMusic;
  std::vector<float> songsStarted;
  Audio::Get().started.Add(radio, [&](const Sound& sound) {
    const auto isSong = [&](const SoundClip& clip) { return clip->name == sound.name; };
    if (std::ranges::any_of(Refs().carMusicClips, isSong)) songsStarted.push_back(Now());
  });
  const float length = radio.clip->Seconds();
  Listen(fmt::format("wait {}", kIntoTheSong));
  const float paused = Now();
  Listen(fmt::format("key Esc\nwait {}", length + 1));
  EXPECT_TRUE(songsStarted.empty()) << testing::PrintToString(songsStarted);
  EXPECT_TRUE(radio.IsPaused());

  const float resumed = Now();
  Listen(fmt::format("tap resumeBtn\nwait {}", length));
  Audio::Get().started.Remove(radio);
  ASSERT_EQ(songsStarted.size(), 1u);
  EXPECT_NEAR(songsStarted.front() - resumed, length - kIntoTheSong, 0.2f);
  // Held and let go, the song fades rather than clicks.
  const Samples low = Filtered(mix_, 250, false);
  for (const float at : {paused, resumed}) {
    const Vec2 steps = Steps(low, at);
    EXPECT_LT(std::max(steps.x, steps.y), 15) << at;
  }
}

TEST_F(MixTest, TheStreetNeverRepeatsWithinAMinute) {
  Listen("wait 75");
  EXPECT_LT(Repetition(mix_, 1, 60), 0.5f);

  // What a 20 s loop would have sounded like.
  Samples loop(mix_.begin(), mix_.begin() + At(20));
  while (loop.size() < mix_.size()) loop.insert(loop.end(), mix_.begin(), mix_.begin() + At(20));
  EXPECT_GT(Repetition(loop, 1, 60), 0.9f);
}

using OpeningMixTest = ListeningTest;

// The opening's scenes stand in the street, and sound like it: no hush under them, and the car
// that drives off starts as loud as it would in town.
TEST_F(OpeningMixTest, TheOpeningSoundsLikeTheStreetItIsSetIn) {
  Play("until shown Play\ntap Play\nuntil tappable skipOpeningBtn");
  StartListening();
  std::optional<float> engineStarted;
  Audio::Get().started.Add(Level(), [&](const Sound& sound) {
    if (sound.name == "engine_start") engineStarted = engineStarted.value_or(Now());
  });
  Listen("until not shown letterbox within 60");
  Audio::Get().started.Remove(Level());
  const float played = Now();
  Listen("wait 5");
  ASSERT_TRUE(engineStarted);

  const float scene = TypicalLoudness(0, *engineStarted);
  EXPECT_GT(scene, TypicalLoudness(played, played + 5) - 6);
  EXPECT_LT(Lufs(Part(mix_, *engineStarted, *engineStarted + 1.5f)), scene + 12);
}

/// An offer that waits for an answer while the world runs on, the lines that bring it up, and
/// how far at least the street falls under it: under the first job's briefing its tune plays on.
struct Offer {
  std::string_view name;
  bool isAdBreak;
  std::string_view comesUp;
  float hush;
};

void PrintTo(const Offer& offer, std::ostream* out) {
  *out << offer.name;
}

class OfferMixTest : public ListeningTest, public testing::WithParamInterface<Offer> {
 protected:
  void SetUp() override {
    if (!GetParam().isAdBreak) return Play(GetParam().comesUp);
    EnterCity();
    // The next ad break is due.
    AdsRespnseHandle& ads = *AdsRespnseHandle::Instance();
    ads.isTimeBaseAd = true;
    ads.nextAdShowTime = 1;
    ads.StartInterruptiveAds();
    Play(GetParam().comesUp);
  }
};

TEST_P(OfferMixTest, HushesTheStreetAsPauseDoesAndClicksAsItCloses) {
  StartListening();
  std::vector<float> clicks;
  Audio::Get().started.Add(Level(), [&](const Sound& sound) {
    if (sound.name == "click") clicks.push_back(Now());
  });
  Listen("wait 2");
  const float closed = Now();
  Listen("key Esc\nwait 3");
  Audio::Get().started.Remove(Level());

  EXPECT_LT(TypicalLoudness(0.5f, closed),
            TypicalLoudness(closed + 1, closed + 3) - GetParam().hush);
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_NEAR(clicks.front(), closed, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(
    City, OfferMixTest,
    testing::Values(Offer{"AdBreak", true, "until shown adDecline within 5", 8},
                    Offer{"FirstJob", false,
                          "until shown Play\ntap Play\nuntil tappable skipOpeningBtn\n"
                          "tap skipOpeningBtn\nuntil shown confirmationCloseBtn",
                          2}),
    [](const testing::TestParamInfo<Offer>& offer) { return std::string(offer.param.name); });

/// A spot in the plan of the Jeffersons' house and garden, and the step that he hears there.
struct Footing {
  std::string_view where;
  Vec3 plan;
  std::string_view step;
};

using GroundTest = CityTest;

TEST_F(GroundTest, EachFloorPorchAndPathSoundsUnderfootAsWhatItIsMadeOf) {
  const std::vector<Footing> footings{{"living room, on planks", {1.5f, 0.3f, 2}, "step_wood"},
                                      {"kitchen, on tiles", {2.5f, 0.3f, 7.2f}, "step_stone"},
                                      {"porch", {3.2f, 0.6f, -1}, "step_wood"},
                                      {"front path", {-1.4f, 0, -10.55f}, "step_stone"},
                                      {"lawn", {-3.3f, 0, -7.2f}, "step_grass"}};
  EnterCity();
  Object& house = *World::Get().FindObject("jefferson", Inactive::Include);
  Object& player = *Refs().FPSplayer;
  const Walker& walker = player.Get<Walker>();
  std::vector<std::string> heard;
  Audio::Get().started.Add(walker, [&](const Sound& sound) {
    if (sound.name.starts_with("step_")) heard.push_back(sound.name);
  });
  for (const Footing& footing : footings) {
    // Along the house's front, which keeps him on the same ground.
    player.SetPose(house.PointToWorld(footing.plan) + kUp, house.Rotation() * FromYaw(90));
    Play("wait 0.5");
    heard.clear();
    Play("key W 0.6");
    EXPECT_FALSE(heard.empty()) << footing.where;
    EXPECT_THAT(heard, testing::Each(footing.step)) << footing.where;
  }
  Audio::Get().started.Remove(walker);
}

TEST_F(GroundTest, TheDeckOfAPorchAlongTheStreetIsWoodUnderfoot) {
  EnterCity();
  const Object& obstacles = *World::Get().FindObject("Outdoors")->FindDescendant("Obstacles");
  const std::vector<BoxCollider*> solids = obstacles.AllInChildren<BoxCollider>();
  const auto isWood = [](const BoxCollider* box) { return box->ground == GroundMaterial::Wood; };
  const auto found = std::ranges::find_if(solids, isWood);
  ASSERT_NE(found, solids.end());
  const BoxCollider* deck = *found;
  const BoxForm& form = deck->Box();
  Object& player = *Refs().FPSplayer;
  // Along the deck's width, from its middle.
  player.SetPose(form.center + Vec3(0, form.size.y / 2, 0) + kUp, form.rotation * FromYaw(90));
  Play("wait 0.5");
  std::vector<std::string> heard;
  const Walker& walker = player.Get<Walker>();
  Audio::Get().started.Add(walker, [&](const Sound& sound) {
    if (sound.name.starts_with("step_")) heard.push_back(sound.name);
  });
  Play("key W 0.6");
  Audio::Get().started.Remove(walker);
  EXPECT_FALSE(heard.empty());
  EXPECT_THAT(heard, testing::Each("step_wood"));
}

}  // namespace
}  // namespace morvane
