/*
 * Breaks a run of letters into lines, places each letter on its baseline and shrinks text that is
 * too large. BreakLines cuts the run into spans that view the caller's letters, so these must
 * outlive the spans. LayOutText measures the lines, then walks them downwards with y growing
 * negative, and FitText repeats that with smaller letters. AdvanceOf is the one measure behind
 * both breaking and placing, which keeps the two in agreement.
 */
#include "platform/ui/text_layout.h"

#include "platform/ui/typeface.h"

namespace morvane {
namespace {

// In ems. A line is centred on its capitals.
constexpr float kLineHeight = 1.2f;
constexpr float kCapitalHeight = 0.7f;
// With 1.2 and 0.7 this is 0.95, which leaves 0.25 em above the capitals and 0.25 em below the
// baseline.
constexpr float kAboveBaseline = (kLineHeight + kCapitalHeight) / 2;
constexpr float kSpriteSize = 1.35f;
// Outlines eat into the gaps between letters and words.
constexpr float kLetterSpacing = 0.012f;
constexpr float kNarrowestBlank = 0.24f;

using Line = std::span<const Letter>;

float AdvanceOf(const Letter& letter, const Typeface& typeface) {
  if (letter.character == U'\n') return 0;
  if (letter.character == Letter::kSprite) return letter.size * kSpriteSize;
  const float ems = typeface.Advance(letter.character) + kLetterSpacing;
  return letter.size * (letter.character == U' ' ? std::max(ems, kNarrowestBlank) : ems);
}

/// How many letters the first line takes, with the blank or the line break that ends it.
std::size_t FirstLineLength(Line letters, const Typeface& typeface, float width) {
  std::size_t lastBreak = 0;
  float pen = 0;
  for (std::size_t index = 0; index < letters.size(); ++index) {
    const char32_t character = letters[index].character;
    if (character == U'\n') return index + 1;
    pen += AdvanceOf(letters[index], typeface);
    // A blank never overflows a line by itself; only a letter after it does, and then the line
    // ends behind the last blank. A first word wider than the line has no such place and runs
    // over.
    if (character == U' ') {
      lastBreak = index + 1;
    } else if (pen > width && lastBreak > 0) {
      return lastBreak;
    }
  }
  return letters.size();
}

float WidthOf(Line line, const Typeface& typeface) {
  float width = 0;
  for (const Letter& letter : line) width += AdvanceOf(letter, typeface);
  return width;
}

std::vector<Line> BreakLines(Line letters, const Typeface& typeface, float width) {
  std::vector<Line> lines;
  while (!letters.empty()) {
    const Line line = letters.first(FirstLineLength(letters, typeface, width));
    letters = letters.subspan(line.size());
    // The blank at a break would shift right-aligned and centred lines. A blank at the end of the
    // whole text stays.
    const bool endsInBreakingBlank = !letters.empty() && line.back().character == U' ';
    lines.push_back(line.first(line.size() - endsInBreakingBlank));
  }
  return lines;
}

float LargestSize(Line line) {
  float size = 0;
  for (const Letter& letter : line) size = std::max(size, letter.size);
  return size;
}

}  // namespace

Box2 TextLayout::Placed::SpriteBox() const {
  return Box2::Around(pen + Vec2(kSpriteSize, kCapitalHeight) * letter.size / 2.0f,
                      Vec2(kSpriteSize * letter.size));
}

TextLayout LayOutText(std::span<const Letter> letters, const Typeface& typeface,
                      const TextStyle& style, float width) {
  // No pen passes infinity, so without wrapping only line breaks end a line.
  const std::vector<Line> lines = BreakLines(letters, typeface, style.wraps ? width : kInfinity);
  TextLayout layout;
  for (const Line line : lines) layout.size.x = std::max(layout.size.x, WidthOf(line, typeface));

  float baseline = 0;
  float lastSize = 0;
  for (const Line line : lines) {
    // A line that held just its breaking blank is empty and takes no height, and front() needs a
    // letter. A lone line break is still a letter, so blank lines do take height.
    if (line.empty()) continue;
    const float size = LargestSize(line);
    // Two lines of size 20 with a lineHeight of 1 have baselines at 19 and 43; the 5 below the
    // last make 48, twice 24.
    baseline += lastSize == 0 ? size * kAboveBaseline
                              : std::max(size, lastSize) * kLineHeight * line.front().lineHeight;
    lastSize = size;
    Vec2 pen{(layout.size.x - WidthOf(line, typeface)) * style.align.x, -baseline};
    for (const Letter& letter : line) {
      if (letter.character > U' ') layout.letters.push_back({letter, pen});
      pen.x += AdvanceOf(letter, typeface);
    }
  }
  layout.size.y = baseline + lastSize * (kLineHeight - kAboveBaseline);
  return layout;
}

TextLayout FitText(std::vector<Letter> letters, const Typeface& typeface, const TextStyle& style,
                   Vec2 room) {
  constexpr float kShrink = 0.95f;
  constexpr int kMostShrinks = 16;
  // Taken before any shrinking, so a single line is not made smaller for its height alone.
  room.y = std::max(room.y, LargestSize(letters) * kLineHeight) + 1;
  for (int shrinks = 0;; ++shrinks) {
    TextLayout layout = LayOutText(letters, typeface, style, room.x);
    const bool fits = layout.size.x <= room.x && layout.size.y <= room.y;
    // Sixteen shrinks leave about 0.44 of the size, and that last layout is returned even if it
    // does not fit.
    if (fits || shrinks == kMostShrinks) return layout;
    for (Letter& letter : letters) letter.size *= kShrink;
  }
}

}  // namespace morvane
