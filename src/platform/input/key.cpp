/*
 * Converts keys to names and back, using the key's number as an index into the characters and then
 * the words, so both must keep the order of the enum.
 */
#include "platform/input/key.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace morvane {

std::string KeyName(Key key) {
  constexpr std::string_view kCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  constexpr std::array kWords{"Up",  "Down", "Left",  "Right", "Shift",     "Ctrl",
                              "Tab", "Esc",  "Enter", "Space", "Backspace", "Click"};
  static_assert(kCharacters.size() + kWords.size() == kKeyCount);

  const auto index = static_cast<std::size_t>(key);
  // Digit7 is 33 and gives "7"; Up is 36, past the characters, and gives kWords[0].
  if (index < kCharacters.size()) return {kCharacters[index]};
  return kWords[index - kCharacters.size()];
}

std::optional<Key> KeyNamed(std::string_view name) {
  // Taking the letter as unsigned matters: tolower is undefined for most negative values.
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  for (int index = 0; index < kKeyCount; ++index) {
    const auto key = static_cast<Key>(index);
    if (std::ranges::equal(KeyName(key), name, {}, lower, lower)) return key;
  }
  return std::nullopt;
}

}  // namespace morvane
