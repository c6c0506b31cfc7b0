#pragma once

#include <string>
#include <vector>

#include "platform/audio/sound.h"
#include "platform/storage/data_file.h"

namespace morvane {

inline constexpr int kSampleRate = 32000;

using Signal = std::vector<float>;

/// Scales the signal so that its loudest sample is `peak`, of a full scale of 1.
Sound Master(std::string name, const Signal& signal, float peak);

/// Makes the effect that the recipe describes; data/sounds/effects.json explains the form.
Sound Synthesise(std::string name, const DataNode& recipe);

}  // namespace morvane
