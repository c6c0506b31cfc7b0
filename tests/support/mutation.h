#pragma once

#include <string>

#include "platform/scene/random.h"

namespace morvane {

/// How many rounds a test of random faults runs: `usual`, or what MORVANE_ROUNDS says.
int Rounds(int usual);

/// A JSON text after a few random changes: mostly odd values in place of good ones, which keep it
/// well-formed, and sometimes damage to its bytes.
std::string Mutated(const std::string& json, RandomStream& random);

}  // namespace morvane
