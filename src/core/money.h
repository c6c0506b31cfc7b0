#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/routine.h"

namespace morvane {

/// The preference that holds home-screen money which is in a city's wallet but in no save yet.
inline constexpr std::string_view kUnsavedLocalMoneyKey = "UnsavedLocalMoney";
/// The most that a wallet holds. A damaged file can hold any number, and none may wrap round.
inline constexpr int kMostMoney = 1'000'000'000;

/// Kept within nothing and kMostMoney.
int ClampMoney(long long amount);

/// Money earned on the home screen that no save holds yet. The next city collects it.
int UncollectedHomeMoney();
/// Hands that money to the city of the current slot, which keeps it till it saves it.
int CollectHomeMoney();
/// After a save, which holds the collected money.
void ForgetCollectedHomeMoney();
/// Before the slot is deleted: collected money that its save holds goes with it, and what no save
/// holds is free for the next slot that is played.
void ReleaseHomeMoneyOf(std::string_view slot);

/// Money as the screens write it: "1,234", and at least two digits, so "05".
std::string FormatMoney(int amount);
/// The same, with a fraction only where there is one: "37.5" beside "2,100".
std::string FormatMoney(float amount);
/// A price or a reward: the coin and the amount.
std::string Coins(int amount);
std::string Coins(float amount);

/// Whether an amount is large enough to be counted up, and not just shown.
bool IsCounted(int amount);

/// Shows values from 0 towards `amount`, 2 % more each frame, and then the amount itself; a small
/// amount at once. `co_await` it in a routine.
Routine CountUp(int amount, std::function<void(int)> show);

}  // namespace morvane
