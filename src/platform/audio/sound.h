#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

/// A mono recording.
struct Sound {
  std::string name;
  int sampleRate = 0;
  std::vector<std::int16_t> samples;

  float Seconds() const { return static_cast<float>(samples.size()) / sampleRate; }
};

using SoundClip = std::shared_ptr<const Sound>;

/// The baked sound of that name, read once. Throws FatalError when there is none.
SoundClip LoadSound(std::string_view name);
/// For the bake: writes the file that LoadSound reads, a plain WAV.
void SaveSound(const Sound& sound);

}  // namespace morvane
