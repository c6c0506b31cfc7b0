/*
 * Renders a written tune to sound with FluidSynth. Each player's phrases become a list of key
 * moves, stamped with the step at which they happen; the moves of all players are then sorted by
 * step and fed to the synthesiser. Between moves the synthesiser is run just long enough to bring
 * the signal up to the next one's time. The same synthesiser serves all tunes of a band, so a tune
 * selects its programs anew before playing.
 */
#include "bake/sounds/band.h"

#include <fluidsynth.h>

#include <algorithm>
#include <sstream>

#include "bake/sounds/synthesiser.h"
#include "platform/log.h"
#include "platform/scene/random.h"

namespace morvane {
namespace {

// Channels count from 0, so this is General MIDI's tenth, the percussion channel.
constexpr int kDrumChannel = 9;
constexpr int kStepsPerBar = 8;
constexpr float kRingOutSeconds = 2;
constexpr float kPeak = 0.7f;

/// A key going down, or up when its velocity is 0.
struct KeyMove {
  int step;
  int channel;
  int key;
  int velocity;
};

/// "C4" is middle C; "F#3" and "Bb2" are as written; a bare number is a drum.
int ParseKey(const std::string& word, const DataNode& where) {
  if (std::isdigit(word.front())) return std::stoi(word);
  // A letter's place in this string is its semitone above C: D is 2, F is 5, B is 11.
  const std::size_t semitone = std::string_view("C D EF G A B").find(word.front());
  if (semitone == std::string::npos || !std::isdigit(word.back())) where.Fail("bad note " + word);
  const int accidental = (word[1] == '#') - (word[1] == 'b');
  // C4 gives 12 * 5 + 0 = 60, F#3 gives 48 + 5 + 1 = 54 and Bb2 gives 36 + 11 - 1 = 46. The octave
  // is the last character alone, so it has one digit.
  return 12 * (word.back() - '0' + 1) + static_cast<int>(semitone) + accidental;
}

std::vector<std::string> Steps(const DataNode& phrase) {
  std::vector<std::string> steps;
  std::istringstream in(phrase.As<std::string>());
  for (std::string word; in >> word;) {
    if (word != "|") steps.push_back(word);
    // Bar lines are optional and add no step; where one stands, the steps so far must make whole
    // bars. A chord such as "C4+E4" has no spaces and is one step.
    if (word == "|" && steps.size() % kStepsPerBar != 0) phrase.Fail("a bar is not eight steps");
  }
  if (steps.empty() || steps.size() % kStepsPerBar != 0) phrase.Fail("the last bar is not whole");
  return steps;
}

/// Writes out one player's phrase, repeated to fill the steps from `first` up to `end`.
void AddPhrase(std::vector<KeyMove>& moves, const DataNode& phrase, int first, int end, int channel,
               int velocity) {
  const std::vector<std::string> steps = Steps(phrase);
  std::vector<int> held;
  // The loop runs one step past the section, where a rest is assumed, so that keys still held are
  // let go and don't sound into the next one.
  for (int step = first; step <= end; ++step) {
    // A phrase of 16 steps in a section of 32 is played twice.
    const std::string word = step < end ? steps[(step - first) % steps.size()] : ".";
    // A dash leaves the held keys down: "C4 - . E4" presses C4 at step 0 and releases it at step
    // 2.
    if (word == "-") continue;
    // Releases are written before the new keys of the same step, so a repeated note is struck
    // afresh rather than cut off at once.
    for (const int key : std::exchange(held, {})) moves.push_back({step, channel, key, 0});
    if (word == ".") continue;
    std::istringstream chord(word);
    for (std::string note; std::getline(chord, note, '+');) {
      held.push_back(ParseKey(note, phrase));
      moves.push_back({step, channel, held.back(), velocity});
    }
  }
}

void AddPlayer(std::vector<KeyMove>& moves, const DataNode& tune, const DataNode& player,
               int channel) {
  const int sectionSteps = tune["bars"].As<int>() * kStepsPerBar;
  int first = 0;
  for (const std::string& section : tune["form"].As<std::vector<std::string>>()) {
    if (player["plays"].Has(section)) {
      AddPhrase(moves, player["plays"][section], first, first + sectionSteps, channel,
                player["velocity"].As<int>());
    }
    // Time moves on even when the player is silent in a section, which keeps the players together.
    first += sectionSteps;
  }
}

}  // namespace

struct Band::Instruments {
  template <class T>
  using Owned = std::unique_ptr<T, void (*)(T*)>;

  /// Lets the instruments sound on until the signal is `seconds` long.
  void PlayUntil(Signal& signal, float seconds) const {
    // The length is worked out from the start of the tune, not from the last move, so rounding to
    // whole samples doesn't add up.
    const auto wanted = static_cast<std::size_t>(seconds * kSampleRate);
    if (wanted <= signal.size()) return;
    Signal left(wanted - signal.size());
    Signal right(left.size());
    fluid_synth_write_float(synth.get(), static_cast<int>(left.size()), left.data(), 0, 1,
                            right.data(), 0, 1);
    // The two stereo channels are summed into one.
    std::ranges::transform(left, right, std::back_inserter(signal), std::plus());
  }

  Owned<fluid_settings_t> settings{new_fluid_settings(), delete_fluid_settings};
  // Declared after the settings so that it is destroyed before them, as FluidSynth requires.
  Owned<fluid_synth_t> synth{nullptr, delete_fluid_synth};
};

Band::Band(const std::string& soundFont) {
  fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
  instruments_ = std::make_unique<Instruments>();
  fluid_settings_t* settings = instruments_->settings.get();
  // Settings must be in place before the synthesiser is created from them.
  fluid_settings_setnum(settings, "synth.sample-rate", kSampleRate);
  fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
  instruments_->synth.reset(new_fluid_synth(settings));
  if (fluid_synth_sfload(instruments_->synth.get(), soundFont.c_str(), 1) == FLUID_FAILED) {
    throw FatalError("cannot load the sound font {}", soundFont);
  }
}

// Defined here because Instruments is an incomplete type in the header, where unique_ptr couldn't
// delete it.
Band::~Band() = default;

Sound Band::Play(std::string name, const DataNode& tune) {
  fluid_synth_t* synth = instruments_->synth.get();
  std::vector<KeyMove> moves;
  int nextChannel = 0;
  for (const DataNode& player : tune["players"].Items()) {
    // Drummers don't use up a number, so the pitched players' channels stay consecutive.
    const int channel = player.Or("drums", false) ? kDrumChannel : nextChannel++;
    fluid_synth_program_change(synth, channel, player["program"].As<int>());
    AddPlayer(moves, tune, player, channel);
  }
  // The sort has to be stable: it keeps each player's releases ahead of the keys struck at the
  // same step.
  std::ranges::stable_sort(moves, {}, &KeyMove::step);

  // A step is half a beat: at a tempo of 120 it lasts 0.25 seconds and a bar 2.
  const float stepSeconds = 30 / tune["tempo"].As<float>();
  const float swing = tune.Or("swing", 0.0f);
  RandomStream touch;
  Signal signal;
  float time = 0;
  for (const KeyMove& move : moves) {
    const bool isOffBeat = move.step % 2 == 1;
    // Swing is a fraction of a step by which odd steps come late: with 0.3 at that tempo, step 1
    // sounds at 0.325 seconds instead of 0.25.
    time = (static_cast<float>(move.step) + (isOffBeat ? swing : 0)) * stepSeconds;
    // The sound up to this moment is rendered before the key moves, since a move affects just what
    // is rendered after it.
    instruments_->PlayUntil(signal, time);
    // Players lean on the beat and never strike twice alike.
    const int velocity = move.velocity - (isOffBeat ? 8 : 0) + touch.Int(-5, 6);
    // A velocity of 0 is a release in MIDI. The test uses the written velocity, or the random
    // touch could turn a release into a strike.
    fluid_synth_noteon(synth, move.channel, move.key, move.velocity > 0 ? velocity : 0);
  }
  // The last notes get time to fade; a tune without moves yields two seconds.
  instruments_->PlayUntil(signal, time + kRingOutSeconds);
  return Master(std::move(name), signal, kPeak);
}

}  // namespace morvane
