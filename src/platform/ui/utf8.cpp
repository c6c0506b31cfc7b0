#include "platform/ui/utf8.h"

#include <bit>

namespace morvane {
namespace {

// The first byte of a sequence starts with as many ones as it has bytes. Each of the others starts
// with the bits 10 and carries six more.
constexpr int kTailBits = 6;
constexpr unsigned kTailMask = 0x3F;
constexpr unsigned kTailMark = 0x80;

int LeadingOnes(char byte) {
  return std::countl_one(static_cast<unsigned char>(byte));
}

char32_t TakeCharacter(std::string_view& text) {
  const int length = LeadingOnes(text.front());
  char32_t character = text.front() & (0x7F >> length);
  text.remove_prefix(1);
  if (length == 1 || length > 4) return U'?';
  for (int taken = 1; taken < length; ++taken) {
    if (text.empty() || LeadingOnes(text.front()) != 1) return U'?';
    character = character << kTailBits | (text.front() & kTailMask);
    text.remove_prefix(1);
  }
  return character;
}

}  // namespace

std::u32string FromUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::string ToUtf8(std::u32string_view characters) {
  constexpr unsigned kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
  std::string text;
  for (const char32_t character : characters) {
    int tails = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    text += static_cast<char>(kLeadMarks[tails] | character >> tails * kTailBits);
    while (tails-- > 0) {
      text += static_cast<char>(kTailMark | (character >> tails * kTailBits & kTailMask));
    }
  }
  return text;
}

}  // namespace morvane
