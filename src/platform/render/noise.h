#pragma once

#include "platform/math.h"

namespace morvane {

/// A number from 0 to 1 that depends only on the two given. Pictures and particles use it so as
/// to leave the game's own random sequence alone.
float HashNoise(int x, int y);

/// HashNoise at the whole coordinates, blended smoothly in between. It tiles every `period`,
/// which must be a power of two.
float SmoothNoise(Vec2 point, int period = 1 << 20);

/// Successive HashNoise values of one seed.
class NoiseSequence {
 public:
  explicit NoiseSequence(int seed) : seed_(seed) {}

  float Between(float low, float high) { return low + (high - low) * HashNoise(next_++, seed_); }

 private:
  int seed_;
  int next_ = 0;
};

}  // namespace morvane
