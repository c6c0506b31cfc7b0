/*
 * Decides from the header alone whether downloaded bytes may be decoded as a picture, so an
 * oversized one is turned away before its pixels are unpacked. The opening bytes choose the PNG or
 * JPEG reader, each gives the longer side, and only a side that was found and is within the limit
 * leads to Image::Decode.
 */
#include "platform/net/web_picture.h"

#include <algorithm>
#include <optional>

namespace morvane {
namespace {

/// Big-endian. Bytes beyond the end are left out.
unsigned NumberAt(std::string_view bytes, std::size_t offset, std::size_t length) {
  unsigned number = 0;
  // The offset is clamped because substr throws when it lies beyond the end, so a cut-off file
  // yields a smaller number or 0 instead.
  for (const unsigned char byte : bytes.substr(std::min(offset, bytes.size()), length)) {
    number = number << 8 | byte;
  }
  return number;
}

std::optional<unsigned> LongerSideOfJpeg(std::string_view bytes) {
  constexpr unsigned kBaselineFrame = 0xFFC0;
  constexpr unsigned kProgressiveFrame = 0xFFC2;
  constexpr unsigned kLowestOtherSegment = 0xFFDB;
  constexpr unsigned kHuffmanTable = 0xFFC4;
  constexpr unsigned kPadding = 0xFFFF;
  // Each segment is a marker, its own length and its contents.
  for (std::size_t at = 2; at < bytes.size(); at += 2 + NumberAt(bytes, at + 2, 2)) {
    const unsigned marker = NumberAt(bytes, at, 2);
    if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
      // A frame segment holds its marker (2 bytes), length (2) and sample precision (1), which
      // puts the height at 5 and the width at 7.
      return std::max(NumberAt(bytes, at + 5, 2), NumberAt(bytes, at + 7, 2));
    }
    // A lone last byte reads as at most 0xFF, so it ends the search here too.
    if (marker == kPadding || (marker < kLowestOtherSegment && marker != kHuffmanTable)) break;
  }
  return std::nullopt;
}

std::optional<unsigned> LongerSide(std::string_view bytes) {
  using namespace std::string_view_literals;
  // The sv suffix keeps the zero bytes inside the literal, where a plain one would end.
  constexpr std::string_view kPngOpening = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"sv;
  if (bytes.starts_with("\xFF\xD8")) return LongerSideOfJpeg(bytes);
  if (!bytes.starts_with(kPngOpening)) return std::nullopt;
  return std::max(NumberAt(bytes, kPngOpening.size(), 4),
                  NumberAt(bytes, kPngOpening.size() + 4, 4));
}

}  // namespace

Image ReadWebPicture(std::string_view bytes) {
  const std::optional<unsigned> side = LongerSide(bytes);
  if (!side || *side > kMaxPictureSide) return {};
  return Image::Decode(std::as_bytes(std::span(bytes)));
}

}  // namespace morvane
