#pragma once

#include <string>
#include <string_view>

namespace morvane {

/// A malformed sequence reads as a question mark.
std::u32string FromUtf8(std::string_view text);
std::string ToUtf8(std::u32string_view characters);

}  // namespace morvane
