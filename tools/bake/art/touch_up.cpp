/*
 * Finishes cut-out pictures by working on their alpha: one function grows an inked border around
 * the shape, the other recolours the pixels that are fully clear.
 */
#include "bake/art/touch_up.h"

namespace morvane {
namespace {

constexpr int kSolidAlpha = 128;

void StampDisc(Image& sheet, Size2 centre, int radius) {
  for (int y = -radius; y <= radius; ++y) {
    for (int x = -radius; x <= radius; ++x) {
      // Fades over one pixel at the rim: for radius 3, full at distance 2.5, half at 3, none at
      // 3.5.
      const float cover = glm::clamp(radius + 0.5f - glm::length(Vec2(x, y)), 0.0f, 1.0f);
      uint8_t& alpha = sheet.At(centre.x + x, centre.y + y).a;
      // Discs overlap, so the maximum keeps a later rim from thinning an earlier centre.
      alpha = std::max<uint8_t>(alpha, cover * 255);
    }
  }
}

}  // namespace

Image WithOutline(const Image& picture, int width, Color ink) {
  // The sheet starts as clear ink, so stamping has to raise alpha alone.
  Image sheet(picture.Width() + 2 * width, picture.Height() + 2 * width, ToPixel({Vec3(ink), 0}));
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      if (picture.At(x, y).a >= kSolidAlpha) StampDisc(sheet, Size2(x, y) + width, width);
    }
  }
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      Pixel& pixel = sheet.At(x + width, y + width);
      const Color over = ToColor(picture.At(x, y));
      pixel = ToPixel(glm::mix(ToColor(pixel), Color(Vec3(over), 1), over.a));
    }
  }
  return sheet;
}

void BleedEdgeColor(Image& picture) {
  Vec3 sum;
  int count = 0;
  for (const Pixel pixel : picture.Pixels()) {
    if (pixel.a == 0 || pixel.a >= kSolidAlpha) continue;
    sum += Vec3(ToColor(pixel));
    ++count;
  }
  // A shape without faint edge pixels has no mean to divide out.
  if (count == 0) return;
  const Pixel edge = ToPixel({sum / static_cast<float>(count), 0});
  for (Pixel& pixel : picture.Pixels()) {
    if (pixel.a == 0) pixel = edge;
  }
}

}  // namespace morvane
