#pragma once

#include "platform/math.h"

namespace morvane {

/// How full a bag or the storage box is, as its gauges show it.
struct LoadGauge {
  int load = 0;
  int capacity = 0;

  float Share() const { return capacity > 0 ? static_cast<float>(load) / capacity : 0; }
  bool IsFull() const { return load > 0 && load == capacity; }
  Color Tint() const { return IsFull() ? Color(1, 0, 0, 0.5f) : Color(0, 1, 0, 0.5f); }
};

}  // namespace morvane
