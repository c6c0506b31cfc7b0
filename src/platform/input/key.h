#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace morvane {

/// Keys by their place on the keyboard, so that WASD is the same shape in every layout.
enum class Key {
  // clang-format off
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  Up, Down, Left, Right, Shift, Control, Tab, Escape, Enter, Space, Backspace,
  // clang-format on
  /// The mouse button while the pointer is captured. A free pointer is a finger instead.
  Click,
};

inline constexpr int kKeyCount = static_cast<int>(Key::Click) + 1;

/// As printed on a key cap: "W", "7", "Esc".
std::string KeyName(Key key);
/// The inverse of KeyName, in any letter case.
std::optional<Key> KeyNamed(std::string_view name);

/// The key that lies `steps` after `first`: KeyAfter(Key::Digit1, 2) is Key::Digit3.
constexpr Key KeyAfter(Key first, int steps) {
  return static_cast<Key>(static_cast<int>(first) + steps);
}

}  // namespace morvane
