/*
 * Turns a recipe into 16-bit sound. Each strand is rendered to floats and added to one mix at its
 * start times, the mix may be folded into a loop, and the result is scaled to the recipe's peak. A
 * strand holds only settings, so it can be rendered again and again; the phase and the filter
 * states live inside one rendering. One random stream runs through the whole recipe, so an extra
 * draw in one strand shifts the noise and scatter of those after it.
 */
#include "bake/sounds/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/scene/random.h"

namespace morvane {
namespace {

constexpr float kTurn = 2 * kPi;

// Rounds to the nearest sample: 0.01 s gives 320. The time must not be negative, since the count
// is unsigned.
std::size_t SampleCount(float seconds) {
  return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

/// A value that moves through evenly spaced points over the length of a layer.
class Contour {
 public:
  // A missing key leaves the contour empty, which the bool conversion reports. A single number
  // becomes one point, and so a constant.
  Contour(const DataNode& layer, std::string_view key) {
    if (!layer.Has(key)) return;
    const DataNode node = layer[key];
    points_ = node.IsList() ? node.As<std::vector<float>>() : std::vector{node.As<float>()};
  }

  explicit operator bool() const { return !points_.empty(); }
  const std::vector<float>& Points() const { return points_; }

  float At(float share) const {
    if (points_.empty()) return 0;
    // With points 200, 800 and 400, a share of 0.75 gives place 1.5, halfway from 800 to 400, so
    // 600. The clamp on `after` keeps a share of 1, or a lone point, inside the list.
    const float place = share * static_cast<float>(points_.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    const std::size_t after = std::min(before + 1, points_.size() - 1);
    return std::lerp(points_[before], points_[after], place - std::floor(place));
  }

 private:
  std::vector<float> points_;
};

/// A state-variable filter, which stays stable while its frequency sweeps.
class Filter {
 public:
  struct Outputs {
    float low;
    float band;
    float high;
  };

  // Must be fed every sample in order, since both states carry over to the next call. The
  // frequency has to stay below half the sample rate, where the tangent runs off to infinity. The
  // band output is multiplied by the damping, so that its peak stays at the input's level whatever
  // the sharpness; the three outputs add up to the input.
  Outputs Feed(float input, float hertz, float sharpness = 0.707f) {
    const float gain = std::tan(kPi * hertz / kSampleRate);
    const float damping = 1 / sharpness;
    const float band = (bandState_ + gain * (input - lowState_)) / (1 + gain * (gain + damping));
    const float low = lowState_ + gain * band;
    bandState_ = 2 * band - bandState_;
    lowState_ = 2 * low - lowState_;
    return {low, damping * band, input - damping * band - low};
  }

 private:
  float bandState_ = 0;
  float lowState_ = 0;
};

enum class Wave { Sine, Triangle, Saw, Square, Noise };

/// One strand of an effect: an oscillator, filters and an envelope.
struct Strand {
  explicit Strand(const DataNode& node);

  Signal Render(float pitch, RandomStream& random) const;
  float Oscillate(double cycles, float hertz, RandomStream& random) const;
  float Envelope(float time) const;

  Wave wave;
  float length;
  float attack;
  float decay;
  float release;
  float gain;
  float sharpness;
  Contour hertz;
  Contour low;
  Contour high;
  Contour band;
  std::vector<float> partials;
  std::vector<float> formants;
  Vec2 vibrato;
  Vec2 tremolo;
};

Strand::Strand(const DataNode& node)
    : wave(node["wave"].OneOf<Wave>({{"sine", Wave::Sine},
                                     {"triangle", Wave::Triangle},
                                     {"saw", Wave::Saw},
                                     {"square", Wave::Square},
                                     {"noise", Wave::Noise}})),
      attack(node.Or("attack", 0.001f)),
      decay(node.Or("decay", kInfinity)),
      release(node.Or("release", 0.01f)),
      gain(node.Or("gain", 1.0f)),
      sharpness(node.Or("q", 1.0f)),
      hertz(node, "hz"),
      low(node, "low"),
      high(node, "high"),
      band(node, "band"),
      partials(node.Or("partials", std::vector{1.0f})),
      formants(node.Or("formants", std::vector<float>())),
      vibrato(node.Or("vibrato", Vec2())),
      tremolo(node.Or("tremolo", Vec2())) {
  // `at` and `scatter` are let through here although AddStrand is what reads them.
  node.AllowOnly({"wave", "length", "attack", "decay", "release", "gain", "q", "hz", "low", "high",
                  "band", "partials", "formants", "vibrato", "tremolo", "at", "scatter"});
  constexpr float kDecaysToSilence = 6;
  // A strand with a decay and no length lasts until it has faded: after six decay times exp(-6)
  // leaves about 0.25 %. An attack of 0.001 and a decay of 0.2 give 1.201 s. In other cases the
  // node's own length counts.
  const bool ringsOut = node.Has("decay") && !node.Has("length");
  length = ringsOut ? attack + kDecaysToSilence * decay : node["length"].As<float>();
}

/// A sawtooth whose jump is rounded over a sample, so that it does not alias.
float Sawtooth(float phase, float step) {
  const float plain = 2 * phase - 1;
  // Both corrections reach 1 at the jump, so the wave passes through 0 there instead of leaping
  // from 1 to -1. With a step of 0.1, phase 0.95 gives 0.9 - 0.25 = 0.65 and phase 0.05 gives
  // -0.65.
  if (phase < step) return plain + std::pow(1 - phase / step, 2.0f);
  if (phase > 1 - step) return plain - std::pow(1 - (1 - phase) / step, 2.0f);
  return plain;
}

float Strand::Oscillate(double cycles, float frequency, RandomStream& random) const {
  // The whole turns are taken off in double, before narrowing, so that the phase stays exact late
  // in a long sound.
  const auto phase = static_cast<float>(cycles - std::floor(cycles));
  const float step = frequency / kSampleRate;
  switch (wave) {
    case Wave::Sine:
      return std::sin(kTurn * phase);
    case Wave::Triangle:
      return 1 - 4 * std::abs(phase - 0.5f);
    case Wave::Saw:
      return Sawtooth(phase, step);
    case Wave::Square:
      // Two saws half a turn apart cancel each other's slope and leave -1 in the first half and 1
      // in the second, with both jumps rounded.
      return Sawtooth(phase, step) - Sawtooth(std::fmod(phase + 0.5f, 1.0f), step);
    case Wave::Noise:
      return random.Float(-1, 1);
  }
  return 0;
}

float Strand::Envelope(float time) const {
  // The lowest of the fade-in, the fade-out and 1. With a length of 1, an attack of 0.1 and a
  // release of 0.2, it is 0.5 both at 0.05 s and at 0.9 s.
  const float edges = std::min({time / attack, (length - time) / release, 1.0f});
  // Tremolo holds the rate in x and the depth in y: the level starts at 1 and dips to 1 - y once
  // in each cycle.
  const float wobble = 1 - tremolo.y * (0.5f - 0.5f * std::cos(kTurn * tremolo.x * time));
  // The decay counts from the end of the attack. Its default of infinity makes the exponent 0, so
  // the level holds.
  return gain * edges * wobble * std::exp(-std::max(time - attack, 0.0f) / decay);
}

Signal Strand::Render(float pitch, RandomStream& random) const {
  constexpr float kFormantSharpness = 7;
  constexpr float kHighestPartial = 0.45f * kSampleRate;
  Filter lowPass, highPass, bandPass;
  std::vector<Filter> throat(formants.size());
  double cycles = 0;

  Signal signal(SampleCount(length));
  for (std::size_t index = 0; index < signal.size(); ++index) {
    const float time = static_cast<float>(index) / kSampleRate;
    const float share = time / length;
    const float frequency =
        pitch * hertz.At(share) * (1 + vibrato.y * std::sin(kTurn * vibrato.x * time));
    // The phase is summed sample by sample, because frequency times time would jump about while
    // the pitch sweeps or wavers.
    cycles += frequency / kSampleRate;

    float value = 0;
    for (std::size_t rank = 0; rank < partials.size(); ++rank) {
      const float ratio = partials[rank];
      // Half the sample rate is 16000 Hz, and a partial above it would fold back as a false tone.
      // The limit is 14400: at 5000 Hz a ratio of 3 is left out. Noise without `hz` has frequency
      // 0 and passes.
      if (frequency * ratio > kHighestPartial) continue;
      // The weight follows the place in the list, not the ratio: 1, 1/2, 1/3 and so on.
      value += Oscillate(cycles * ratio, frequency * ratio, random) / (1.0f + rank);
    }
    if (!throat.empty()) {
      // The formants work side by side on the same source, and their sum replaces it, so the value
      // has to start again from 0.
      const float source = std::exchange(value, 0);
      for (std::size_t rank = 0; rank < throat.size(); ++rank) {
        value += throat[rank].Feed(source, formants[rank], kFormantSharpness).band;
      }
    }
    if (low) value = lowPass.Feed(value, low.At(share)).low;
    if (high) value = highPass.Feed(value, high.At(share)).high;
    // Only this filter moves with the pitch, so scattered grains of noise differ in pitch too.
    if (band) value = bandPass.Feed(value, pitch * band.At(share), sharpness).band;
    // The envelope comes after the filters, so that their ringing fades out with the strand.
    signal[index] = value * Envelope(time);
  }
  return signal;
}

void MixIn(Signal& mix, const Signal& part, float start, float gain) {
  const std::size_t offset = SampleCount(start);
  // The mix only ever grows, so parts can be added in any order of start.
  mix.resize(std::max(mix.size(), offset + part.size()));
  for (std::size_t index = 0; index < part.size(); ++index)
    mix[offset + index] += part[index] * gain;
}

void AddStrand(Signal& mix, const DataNode& node, RandomStream& random) {
  const Strand strand(node);
  const Contour starts(node, "at");
  for (const float start : starts ? starts.Points() : std::vector{0.0f}) {
    // Each start gets its own rendering, so noise does not repeat itself from one start to the
    // next.
    if (!node.Has("scatter")) {
      MixIn(mix, strand.Render(1, random), start, 1);
      continue;
    }
    const DataNode scatter = node["scatter"];
    const float octaves = scatter.Or("octaves", 0.5f);
    const float fade = scatter.Or("fade", 0.0f);
    for (int count = scatter["count"].As<int>(); count > 0; --count) {
      const float lateness = random.Unit();
      // With a fade of 1, a grain at lateness 0.5 is halved on top of its random gain.
      const float gain = random.Float(0.4f, 1) * (1 - fade * lateness);
      // The default of 0.5 octaves spreads the pitch from about 0.71 to 1.41 times.
      const Signal grain = strand.Render(std::exp2(random.Float(-octaves, octaves)), random);
      MixIn(mix, grain, start + lateness * scatter["over"].As<float>(), gain);
    }
  }
}

/// Cuts the signal to `seconds`, cross-fading what ran over into its start.
void MakeLoop(Signal& signal, float seconds) {
  const std::size_t length = SampleCount(seconds);
  // A signal of 5 s cut to 4 s overlaps by 1 s. One that is too short overlaps by nothing, and the
  // resize below fills it up with silence.
  const std::size_t overlap = std::min(signal.size() - std::min(signal.size(), length), length);
  for (std::size_t index = 0; index < overlap; ++index) {
    const float share = static_cast<float>(index) / static_cast<float>(overlap);
    // The first sample becomes the one that followed the last sample kept, so the sound runs on
    // across the seam, then blends back into its own start.
    signal[index] = std::lerp(signal[length + index], signal[index], share);
  }
  signal.resize(length);
}

}  // namespace

Sound Master(std::string name, const Signal& signal, float peak) {
  const auto [lowest, highest] = std::ranges::minmax(signal);
  // The deepest trough counts as much as the highest crest. With a peak of 0.5 and a loudest
  // sample of 2 the scale is 8191.75. The signal must hold at least one sample.
  const float scale = peak * std::numeric_limits<std::int16_t>::max() / std::max(highest, -lowest);
  Sound sound{.name = std::move(name), .sampleRate = kSampleRate};
  for (const float value : signal)
    sound.samples.push_back(static_cast<std::int16_t>(value * scale));
  return sound;
}

Sound Synthesise(std::string name, const DataNode& recipe) {
  recipe.AllowOnly({"peak", "loop", "strands"});
  RandomStream random;
  Signal mix;
  for (const DataNode& strand : recipe["strands"].Items()) AddStrand(mix, strand, random);
  // The loop is made before the scaling, since the cut and the cross-fade can change which sample
  // is loudest.
  if (recipe.Has("loop")) MakeLoop(mix, recipe["loop"].As<float>());
  return Master(std::move(name), mix, recipe["peak"].As<float>());
}

}  // namespace morvane
