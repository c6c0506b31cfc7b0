// Synthesises the sound effects of data/sounds/effects.json and plays the tunes of
// data/sounds/tunes.json on a sampled band.

#include "bake/sounds/band.h"
#include "bake/sounds/synthesiser.h"
#include "platform/log.h"
#include "platform/scene/jobs.h"
#include "platform/storage/files.h"

namespace morvane {
namespace {

constexpr std::string_view kCredits =
    "Music\n"
    "Played on the FluidR3Mono sound font by Frank Wen and Michael Cowgill (MIT licence).\n";

void Bake(const std::string& soundFont) {
  // The list is held in a local so that the parallel jobs can refer to its members by index until
  // all are done.
  const auto effects = DataNode::Load("sounds/effects.json").Members();
  ParallelFor(effects.size(), [&](std::size_t index) {
    const auto& [name, recipe] = effects[index];
    SaveSound(Synthesise(name, recipe));
  });

  // Tunes are played one after another, unlike the effects, because they share this band's single
  // synthesiser, whose programs and sounding notes each tune changes.
  Band band(soundFont);
  for (const auto& [name, tune] : DataNode::Load("sounds/tunes.json").Members()) {
    SaveSound(band.Play(name, tune));
  }
  WriteAsset("credits/sounds.txt", kCredits);
}

}  // namespace
}  // namespace morvane

// The try block covers the whole of main, so a failure derived from std::exception ends as a
// message on stderr and exit code 1.
int main(int argc, char** argv) try {
  if (argc != 3) throw morvane::FatalError("usage: bake_sounds ASSETS SOUND_FONT");
  morvane::Bake(argv[2]);
} catch (const std::exception& error) {
  fmt::print(stderr, "bake_sounds: {}\n", error.what());
  return 1;
}
