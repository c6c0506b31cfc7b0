#pragma once

#include <span>
#include <vector>

#include "platform/ui/rich_text.h"
#include "platform/ui/text_style.h"

namespace morvane {

class Typeface;

/// Letters set in lines. It is the same on every screen, being measured in units.
struct TextLayout {
  struct Placed {
    Letter letter;
    /// On the baseline, from the top left corner of the text.
    Vec2 pen;

    /// Where it is drawn if it is a sprite.
    Box2 SpriteBox() const;
  };

  std::vector<Placed> letters;
  Vec2 size;
};

TextLayout LayOutText(std::span<const Letter> letters, const Typeface& typeface,
                      const TextStyle& style, float width);
/// Makes the letters smaller, though not tiny, until they fit. One line may be taller than `room`.
TextLayout FitText(std::vector<Letter> letters, const Typeface& typeface, const TextStyle& style,
                   Vec2 room);

}  // namespace morvane
