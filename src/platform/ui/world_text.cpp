/*
 * Rasterises styled text on the CPU and shows it as a sprite in the world. RasterizeText lays the
 * text out, sizes an image around it, paints the optional card and then blends the glyphs over it
 * through Print. WorldText runs this after a frame in which its text has changed, and hands the
 * result to the object's SpriteRenderer as a texture.
 */
#include "platform/ui/world_text.h"

#include <cmath>

#include "platform/render/sprite_renderer.h"
#include "platform/scene/object.h"
#include "platform/ui/text_layout.h"
#include "platform/ui/typeface.h"

namespace morvane {
namespace {

/// `pen` is in pixels from the top left corner.
void Print(Image& image, const GlyphImage& glyph, Vec2 pen, Color color) {
  // Glyph corners count y upwards and image rows run downwards, hence the flip.
  const Size2 corner = glm::round(pen + glyph.corner * Vec2(1, -1));
  // Clips the glyph to the image. A corner at x -3 starts at the glyph's column 3, which lands in
  // image column 0. A glyph wholly outside leaves the loops empty.
  const Size2 first = glm::max(-corner, 0);
  const Size2 end = glm::min(Size2(glyph.image.Width(), glyph.image.Height()),
                             Size2(image.Width(), image.Height()) - corner);
  for (int y = first.y; y < end.y; ++y) {
    for (int x = first.x; x < end.x; ++x) {
      const float cover = ToColor(glyph.image.At(x, y)).a * color.a;
      // Also keeps the division below from being 0 / 0 on a clear pixel.
      if (cover == 0) continue;
      Pixel& pixel = image.At(corner.x + x, corner.y + y);
      const Color under = ToColor(pixel);
      const float alpha = glm::mix(under.a, 1.0f, cover);
      // Blends unpremultiplied colour. On a clear pixel a cover of 0.5 gives alpha 0.5 and weight
      // 1, so none of the hidden colour leaks in. On an opaque one the weight is the cover itself.
      pixel = ToPixel({glm::mix(Vec3(under), Vec3(color), cover / alpha), alpha});
    }
  }
}

/// Fills the whole image with the card, its edges smoothed over a pixel.
void PaintCard(Image& image, const TextCard& card) {
  const Vec2 half = Vec2(image.Width(), image.Height()) / 2.0f;
  // A radius beyond half the shorter side would make the corners overlap.
  const float radius = std::min({card.radius, half.x, half.y});
  for (int y = 0; y < image.Height(); ++y) {
    const Color face = glm::mix(card.top, card.bottom, (y + 0.5f) / image.Height());
    for (int x = 0; x < image.Width(); ++x) {
      // How far inside the rounded rectangle the pixel's middle lies.
      const Vec2 fromMiddle = glm::abs(Vec2(x + 0.5f, y + 0.5f) - half);
      const Vec2 beyondCorner = glm::max(fromMiddle - (half - radius), 0.0f);
      const float depth = radius - glm::length(beyondCorner) -
                          std::max(std::max(fromMiddle.x - half.x, fromMiddle.y - half.y), 0.0f);
      // Ink turns into face over one pixel. With an outline of 3, the pixels inwards from a
      // straight edge have depths 0.5, 1.5, 2.5 and 3.5, so the first three are ink and the fourth
      // is half face.
      const float inFace = glm::clamp(depth - card.outline, 0.0f, 1.0f);
      const Color color = glm::mix(card.ink, face, inFace);
      image.At(x, y) = ToPixel({Vec3(color), color.a * glm::clamp(depth, 0.0f, 1.0f)});
    }
  }
}

}  // namespace

Image RasterizeText(std::string_view text, const TextStyle& style,
                    const std::optional<TextCard>& card) {
  const Typeface typeface(style.font);
  const TextLayout layout = LayOutText(ReadRichText(text, style.size), typeface, style, kInfinity);
  const Vec2 padding = card ? card->padding + card->outline : Vec2(0);
  // Leaves room on every side for the spread and lowered letters: an outline of 3 and a drop of 2
  // give 7 pixels, before any card padding.
  const Vec2 margin = Vec2(std::ceil(style.outline + style.drop) + 2) + padding;
  const Size2 size = glm::ceil(layout.size + 2.0f * margin);
  // Clear pixels take the colour of the letters' edge, which filtering mixes them with.
  Image image(size.x, size.y, ToPixel({Vec3(style.outline > 0 ? style.ink : style.color), 0}));
  if (card) PaintCard(image, *card);

  const auto printAll = [&](float spread, float drop) {
    for (const auto& [letter, pen] : layout.letters) {
      if (letter.character == Letter::kSprite) continue;
      Print(image, typeface.Rasterize({letter.character, letter.size, letter.isBold, spread}),
            margin + Vec2(pen.x, drop - pen.y),
            spread > 0 ? style.ink : letter.color.value_or(style.color));
    }
  };
  // Each pass covers the whole text, so no outline lands on a neighbour's face.
  if (style.outline > 0) {
    printAll(style.outline, style.drop);
    printAll(style.outline, 0);
  }
  printAll(0, 0);
  return image;
}

void WorldText::OnAfterFrame() {
  // The optional starts empty, so even an empty text is drawn once. Only the text is compared: a
  // changed card shows with the next change of text.
  if (drawn_ == text) return;
  drawn_ = text;
  auto* renderer = Owner().Find<SpriteRenderer>();
  if (!renderer) renderer = &Owner().Add<SpriteRenderer>();
  Image image = RasterizeText(text, style_, card);
  // Must come before the image is moved away. At 0.5 metres per em and a style size of 50, an
  // image 200 pixels wide becomes 2 metres.
  renderer->size = Vec2(image.Width(), image.Height()) * emMetres_ / style_.size;
  renderer->sprite = Texture::Create(std::move(image), {.hasMipmaps = true});
}

}  // namespace morvane
