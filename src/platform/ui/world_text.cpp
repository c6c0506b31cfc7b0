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
  const Size2 corner = glm::round(pen + glyph.corner * Vec2(1, -1));
  const Size2 first = glm::max(-corner, 0);
  const Size2 end = glm::min(Size2(glyph.image.Width(), glyph.image.Height()),
                             Size2(image.Width(), image.Height()) - corner);
  for (int y = first.y; y < end.y; ++y) {
    for (int x = first.x; x < end.x; ++x) {
      const float cover = ToColor(glyph.image.At(x, y)).a * color.a;
      if (cover == 0) continue;
      Pixel& pixel = image.At(corner.x + x, corner.y + y);
      const Color under = ToColor(pixel);
      const float alpha = glm::mix(under.a, 1.0f, cover);
      pixel = ToPixel({glm::mix(Vec3(under), Vec3(color), cover / alpha), alpha});
    }
  }
}

}  // namespace

Image RasterizeText(std::string_view text, const TextStyle& style) {
  const Typeface typeface(style.font);
  const TextLayout layout = LayOutText(ReadRichText(text, style.size), typeface, style, kInfinity);
  const float margin = std::ceil(style.outline + style.drop) + 2;
  const Size2 size = glm::ceil(layout.size + 2 * margin);
  // Clear pixels take the colour of the letters' edge, which filtering mixes them with.
  Image image(size.x, size.y, ToPixel({Vec3(style.outline > 0 ? style.ink : style.color), 0}));

  const auto printAll = [&](float spread, float drop) {
    for (const auto& [letter, pen] : layout.letters) {
      if (letter.character == Letter::kSprite) continue;
      Print(image, typeface.Rasterize({letter.character, letter.size, letter.isBold, spread}),
            margin + Vec2(pen.x, drop - pen.y),
            spread > 0 ? style.ink : letter.color.value_or(style.color));
    }
  };
  if (style.outline > 0) {
    printAll(style.outline, style.drop);
    printAll(style.outline, 0);
  }
  printAll(0, 0);
  return image;
}

void WorldText::OnAfterFrame() {
  if (drawn_ == text) return;
  drawn_ = text;
  auto* renderer = Owner().Find<SpriteRenderer>();
  if (!renderer) renderer = &Owner().Add<SpriteRenderer>();
  Image image = RasterizeText(text, style_);
  renderer->size = Vec2(image.Width(), image.Height()) * emMetres_ / style_.size;
  renderer->sprite = Texture::Create(std::move(image), {.hasMipmaps = true});
}

}  // namespace morvane
