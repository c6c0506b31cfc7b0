#include "core/money.h"

#include <fmt/core.h>

#include <cstdlib>

namespace morvane {

std::string FormatMoney(int amount) {
  std::string digits = fmt::format("{:02}", std::llabs(amount));
  for (auto place = std::ssize(digits) - 3; place > 0; place -= 3) digits.insert(place, ",");
  return amount < 0 ? "-" + digits : digits;
}

bool IsCounted(int amount) {
  constexpr int kLargestShownAtOnce = 50;
  return amount > kLargestShownAtOnce;
}

Routine CountUp(int amount, std::function<void(int)> show) {
  constexpr int kSteps = 50;
  if (IsCounted(amount)) {
    for (long long value = 0; value < amount; value += amount / kSteps) {
      show(static_cast<int>(value));
      co_await NextFrame();
    }
  }
  show(amount);
}

}  // namespace morvane
