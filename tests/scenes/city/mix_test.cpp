// Listens to the game's own mix as it leaves the mixer, on a short walk and drive, and holds it to
// what a player needs to hear.

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

#include "platform/audio/audio.h"
#include "platform/audio/mixer.h"
#include "platform/input/input.h"
#include "platform/kits/first_person/walker.h"
#include "platform/kits/vehicle/vehicle_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/world.h"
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

class MixTest : public CityTest {
 protected:
  void SetUp() override {
    EnterCity();
    Play("wait 2");
    Audio::Get().StartRecording();
    start_ = session.GameSeconds();
    Walker& walker = Refs().FPSplayer->Get<Walker>();
    walker.stepped.Add(walker, [this](GroundMaterial) { steps_.push_back(Now()); });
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

  Samples mix_;
  double start_ = 0;
  std::vector<float> steps_;
};

TEST_F(MixTest, StepsStandOutCrashesAreTheLoudestAndPausingNeverClicks) {
  Listen("wait 4");
  const float walking = Now();
  Listen("key W 4");
  const float running = Now();
  HoldKey(Key::Shift, true);
  Listen("key W 4");
  HoldKey(Key::Shift, false);
  const float stopped = Now();
  Listen("wait 1\nuse frontDoor\nuntil shown CarControles within 3\nkey T\nwait 2\nkey W 5");
  const float paused = Now();
  Listen("key Esc\nwait 1");
  const float resumed = Now();
  Listen("tap resumeBtn\nwait 1");
  const float driven = Now();
  std::vector<float> crashes;
  for (const float kmh : {15.0f, 40.0f, 60.0f, 95.0f}) {
    const float at = Crash(kmh);
    crashes.push_back(Loudest(Part(mix_, at, at + 0.4f)));
  }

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
  const float atSpeed = crashes[2];
  EXPECT_LT(Loudest(Part(mix_, 0, driven)), atSpeed);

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

}  // namespace
}  // namespace morvane
