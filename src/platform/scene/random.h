#pragma once

#include <cstdint>
#include <iterator>

#include "platform/scene/service.h"

namespace morvane {

/// A repeatable stream of numbers (SplitMix64). Generators and purely visual effects keep their
/// own, so that drawing or not drawing never changes what happens in the game.
class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed = 1) : state_(seed) {}

  std::uint64_t Next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
  }

  /// From 0 up to, but not including, 1.
  float Unit() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }
  float Float(float min, float max) { return min + (max - min) * Unit(); }
  /// From `min` up to, but not including, `end`; `min` when that range is empty.
  int Int(int min, int end) {
    return end <= min ? min : min + static_cast<int>(Next() % (std::int64_t{end} - min));
  }
  bool Chance(float probability) { return Unit() < probability; }

  template <class Container>
  const auto& Pick(const Container& choices) {
    return choices.at(Int(0, static_cast<int>(std::size(choices))));
  }

 private:
  std::uint64_t state_;
};

/// The stream that the game's rules draw from.
class Random : public RandomStream, public Service<Random> {
 public:
  explicit Random(std::uint64_t seed) : RandomStream(seed) {}
};

}  // namespace morvane
