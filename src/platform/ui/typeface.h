#pragma once

#include <memory>
#include <string_view>

#include "platform/render/image.h"

namespace morvane {

/// One way of drawing a character, measured in pixels.
struct GlyphKey {
  char32_t character = 0;
  float size = 0;
  bool isBold = false;
  /// Grows the shape by this much on every side, which makes its outline.
  float spread = 0;

  auto operator<=>(const GlyphKey&) const = default;
};

struct GlyphImage {
  /// White, with the shape in its alpha.
  Image image;
  /// From the pen on the baseline to the top left corner, +y up.
  Vec2 corner;
};

/// A font file. Each has its own FreeType instance, so different ones may work on different
/// threads.
class Typeface {
 public:
  /// Reads the baked font of that name. Throws FatalError when it is missing or damaged.
  explicit Typeface(std::string_view name);
  ~Typeface();

  /// The font has a shape for the character.
  bool Draws(char32_t character) const;
  /// How far the pen moves on, in ems.
  float Advance(char32_t character) const;
  GlyphImage Rasterize(const GlyphKey& glyph) const;

 private:
  struct Face;

  std::unique_ptr<Face> face_;
};

}  // namespace morvane
