#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace morvane {

/// A character or a sprite, with what the tags around it say.
struct Letter {
  /// Stands in `character` for a sprite.
  static constexpr char32_t kSprite = U'\uFFFC';

  char32_t character = 0;
  int sprite = 0;
  float size = 0;
  std::optional<Color> color;
  bool isBold = false;
  /// A factor on the distance to the next line.
  float lineHeight = 1;
};

/// Reads the tags that UiText describes.
std::vector<Letter> ReadRichText(std::string_view text, float size);
std::vector<Letter> ReadPlainText(std::string_view text, float size);

}  // namespace morvane
