#pragma once

#include <functional>
#include <string>

#include "platform/scene/routine.h"

namespace morvane {

/// Money as the screens write it: "1,234", and at least two digits, so "05".
std::string FormatMoney(int amount);

/// Whether an amount is large enough to be counted up, and not just shown.
bool IsCounted(int amount);

/// Shows values from 0 towards `amount`, 2 % more each frame, and then the amount itself; a small
/// amount at once. `co_await` it in a routine.
Routine CountUp(int amount, std::function<void(int)> show);

}  // namespace morvane
