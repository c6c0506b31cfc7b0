#pragma once

#include <string_view>

#include "platform/ui/geometry.h"

namespace morvane {

struct TextStyle {
  /// The name of a baked font; a literal, since it is not copied.
  std::string_view font;
  /// The height of an em, in units.
  float size = 24;
  Color color = kWhite;
  /// The width of the outline, and how far a copy of it drops below.
  float outline = 0;
  float drop = 0;
  Color ink = kBlack;
  /// Where the text lies in its rectangle.
  Vec2 align = anchor::kCenter;
  /// Lines also break between words, to fit the width.
  bool wraps = false;

  constexpr TextStyle Colored(Color newColor) const {
    TextStyle style = *this;
    style.color = newColor;
    return style;
  }
  constexpr TextStyle Aligned(Vec2 newAlign) const {
    TextStyle style = *this;
    style.align = newAlign;
    return style;
  }
  constexpr TextStyle Wrapped() const {
    TextStyle style = *this;
    style.wraps = true;
    return style;
  }
};

}  // namespace morvane
