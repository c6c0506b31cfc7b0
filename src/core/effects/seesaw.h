#pragma once

namespace morvane {

/// Moves a value up and down between two bounds, a step at a time.
template <class Number>
class Seesaw {
 public:
  Number Next(Number value, Number lowest, Number highest, Number step) {
    if (value >= highest) {
      isRising_ = false;
    } else if (value <= lowest) {
      isRising_ = true;
    }
    return isRising_ ? value + step : value - step;
  }

 private:
  bool isRising_ = true;
};

}  // namespace morvane
