/*
 * Carries money earned on the home screen into one city's wallet without losing or doubling it,
 * and writes amounts for the screens. Collecting moves the sum from one preference to another and
 * notes the slot with its file's fingerprint. A changed fingerprint later means that a save has
 * taken the money in.
 */
#include "core/money.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/slot_index.h"
#include "platform/storage/preferences.h"

namespace morvane {
namespace {

/// The slot whose city collected the home-screen money, after its save file as it was then.
constexpr std::string_view kCollectedIntoKey = "UnsavedLocalMoneyIn";

/// The slot into which the money was collected, and the fingerprint of its file then.
std::pair<std::string, std::string> CollectedInto() {
  const std::string into = Preferences::Get().Text(kCollectedIntoKey);
  const std::size_t blank = into.find(' ');
  // The text is cut at the first blank, so a slot's name may hold blanks but a fingerprint must
  // not.
  if (blank == std::string::npos) return {};
  return {into.substr(blank + 1), into.substr(0, blank)};
}

/// A save that stopped before the preferences heard of it may have put the money in its file.
bool IsCollectedMoneySaved() {
  const auto [slot, fingerprint] = CollectedInto();
  return !slot.empty() && !IsSameSlotState(fingerprint, SlotFingerprint(slot));
}

}  // namespace

int ClampMoney(long long amount) {
  return static_cast<int>(std::clamp(amount, 0LL, static_cast<long long>(kMostMoney)));
}

int UncollectedHomeMoney() {
  const Preferences& preferences = Preferences::Get();
  // Money already in a save counts as 0 here, or the next city would be paid it again.
  const long long collected = IsCollectedMoneySaved() ? 0 : preferences.Int(kUnsavedLocalMoneyKey);
  return ClampMoney(collected + preferences.Int("LocalMoney"));
}

int CollectHomeMoney() {
  // Read before the writes below, which replace the very values that it is worked out from.
  const int money = UncollectedHomeMoney();
  Preferences& preferences = Preferences::Get();
  preferences.Set(kUnsavedLocalMoneyKey, money);
  preferences.Set(kCollectedIntoKey, SlotFingerprint(CurrentSlot()) + " " + CurrentSlot());
  preferences.Set("LocalMoney", 0);
  return money;
}

void ReleaseHomeMoneyOf(std::string_view slot) {
  if (CollectedInto().first != slot) return;
  // Unsaved money stays; with no slot noted, UncollectedHomeMoney counts it again.
  if (IsCollectedMoneySaved()) Preferences::Get().Remove(kUnsavedLocalMoneyKey);
  Preferences::Get().Remove(kCollectedIntoKey);
}

void ForgetCollectedHomeMoney() {
  Preferences::Get().Remove(kUnsavedLocalMoneyKey);
  Preferences::Get().Remove(kCollectedIntoKey);
}

std::string FormatMoney(int amount) {
  std::string digits = fmt::format("{:02}", std::llabs(amount));
  // Works from the right, so places still to come don't shift: 1234567 becomes 1234,567 and then
  // 1,234,567.
  for (auto place = std::ssize(digits) - 3; place > 0; place -= 3) digits.insert(place, ",");
  return amount < 0 ? "-" + digits : digits;
}

std::string FormatMoney(float amount) {
  const float whole = std::trunc(amount);
  const std::string fraction = fmt::format("{:g}", std::abs(amount - whole));
  // 37.5 gives "37" and "0.5", whose leading zero is cut.
  return FormatMoney(static_cast<int>(whole)) + (fraction == "0" ? "" : fraction.substr(1));
}

std::string Coins(int amount) {
  return "<sprite=0> " + FormatMoney(amount);
}

std::string Coins(float amount) {
  return "<sprite=0> " + FormatMoney(amount);
}

bool IsCounted(int amount) {
  constexpr int kLargestShownAtOnce = 50;
  return amount > kLargestShownAtOnce;
}

Routine CountUp(int amount, std::function<void(int)> show) {
  constexpr int kSteps = 50;
  if (IsCounted(amount)) {
    // Amounts here exceed 50, so the whole-number step is at least 1 and the loop ends: 120 goes
    // up by 2 for 60 frames.
    for (long long value = 0; value < amount; value += amount / kSteps) {
      show(static_cast<int>(value));
      co_await NextFrame();
    }
  }
  show(amount);
}

}  // namespace morvane
