#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace morvane {

/// The number that the whole text spells in decimal, or nothing.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

}  // namespace morvane
