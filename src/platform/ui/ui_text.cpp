/*
 * Lays out a label's letters and paints them into its rectangle. Extent and Draw both go through
 * LayOutIn, which keeps the last layout and fits the text again when the text, its size or the
 * room differs. Draw then walks the placed letters twice, first for outlines and then for faces
 * and sprites.
 */
#include "platform/ui/ui_text.h"

#include "platform/ui/painter.h"
#include "platform/ui/text_layout.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_resources.h"
#include "platform/ui/utf8.h"

namespace morvane {
namespace {

std::vector<Letter> LettersOf(const UiText& label) {
  return (label.readsTags ? ReadRichText : ReadPlainText)(label.text, label.style.size);
}

}  // namespace

UiText::UiText(std::string shown, const TextStyle& shownAs)
    : text(std::move(shown)), style(shownAs) {
  color = style.color;
}

std::string UiText::PlainText() const {
  std::u32string characters;
  for (const Letter& letter : LettersOf(*this)) {
    // Sprites stand in the letter list under a marker value, which is no character to encode.
    if (letter.character != Letter::kSprite) characters += letter.character;
  }
  return ToUtf8(characters);
}

Vec2 UiText::Extent() {
  return LayOutIn(Owner().Get<UiRect>().LocalBox().Size()).size;
}

const TextLayout& UiText::LayOutIn(Vec2 room) {
  // The null check covers the first call. The returned reference holds until a later call replaces
  // the layout.
  if (Source source{text, style.size, room}; !layout_ || source != source_) {
    const Typeface& typeface = Ui::Get().Resources().Font(style.font);
    layout_ = std::make_shared<TextLayout>(FitText(LettersOf(*this), typeface, style, room));
    source_ = std::move(source);
  }
  return *layout_;
}

void UiText::Draw(Painter& painter, const Box2& box) {
  const TextLayout& layout = LayOutIn(box.Size());
  const Typeface& typeface = Ui::Get().Resources().Font(style.font);
  // Puts the same relative point of the text block on the box's alignment point. For top left the
  // second term is zero.
  const Vec2 corner = box.At(style.align) + layout.size * (anchor::kTopLeft - style.align);
  // Only the alpha is passed on, so tagged colours, ink and sprites fade with the label but keep
  // their hue.
  const Color fade{1, 1, 1, color.a};

  // All the ink goes first, so that no outline covers a neighbouring letter.
  for (const auto& [letter, pen] : layout.letters) {
    if (letter.character == Letter::kSprite || style.outline == 0) continue;
    // The lowered copy goes first, so the outline in place covers it.
    for (const float drop : {style.drop, 0.0f}) {
      painter.DrawLetter(typeface, letter, corner + pen - Vec2(0, drop), style.ink * fade,
                         style.outline);
    }
  }
  for (const TextLayout::Placed& placed : layout.letters) {
    const Letter& letter = placed.letter;
    if (letter.character != Letter::kSprite) {
      const Color face = letter.color ? *letter.color * fade : color;
      // The cast turns a negative index into a huge one, so this single test skips both ends of
      // the range.
      painter.DrawLetter(typeface, letter, corner + placed.pen, face);
    } else if (static_cast<std::size_t>(letter.sprite) < sprites.size()) {
      const Picture& sprite = sprites[letter.sprite];
      painter.DrawPicture(sprite, painter.Fitted(sprite, placed.SpriteBox().Moved(corner)), fade);
    }
  }
}

}  // namespace morvane
