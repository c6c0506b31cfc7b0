/*
 * Opens a font from memory with FreeType, measures its characters in ems and turns them into white
 * images with the shape in the alpha. Rasterize is const but sets the size and the glyph slot of
 * the shared face, so one Typeface must not serve two threads at once. Advance reads unscaled font
 * units and does not depend on the size set last.
 */
#include "platform/ui/typeface.h"

#include <ft2build.h>

#include <cmath>

#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include "platform/log.h"
#include "platform/storage/files.h"

namespace morvane {
namespace {

FT_Pos ToFixed(float pixels) {
  // FreeType counts in 64ths of a pixel: 1.5 pixels become 96.
  return std::lround(pixels * 64);
}

void Spread(FT_Glyph& glyph, float pixels) {
  FT_Stroker stroker;
  if (FT_Stroker_New(glyph->library, &stroker) != 0) return;
  FT_Stroker_Set(stroker, ToFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
  FT_Stroker_Done(stroker);
}

GlyphImage ToImage(const FT_BitmapGlyphRec& glyph) {
  const FT_Bitmap& bitmap = glyph.bitmap;
  Image image(bitmap.width, bitmap.rows, kWhitePixel);
  for (int y = 0; y < image.Height(); ++y) {
    // Rows are `pitch` bytes apart, which may be more than the width.
    for (int x = 0; x < image.Width(); ++x) image.At(x, y).a = bitmap.buffer[y * bitmap.pitch + x];
  }
  return {std::move(image), Vec2(glyph.left, glyph.top)};
}

}  // namespace

struct Typeface::Face {
  // This also frees the face. It runs before the members are destroyed, so `file` is still there.
  ~Face() { FT_Done_FreeType(library); }

  // FreeType reads from these bytes without copying them, so they must stay unchanged while the
  // face lives.
  std::string file;
  FT_Library library = nullptr;
  FT_Face face = nullptr;
};

Typeface::Typeface(std::string_view name) : face_(std::make_unique<Face>()) {
  const std::string asset = fmt::format("art/{}.ttf", name);
  face_->file = ReadAsset(asset);
  const auto* bytes = reinterpret_cast<const FT_Byte*>(face_->file.data());
  if (FT_Init_FreeType(&face_->library) != 0 ||
      FT_New_Memory_Face(face_->library, bytes, face_->file.size(), 0, &face_->face) != 0) {
    throw FatalError("cannot read the font {}", AssetPath(asset).string());
  }
}

Typeface::~Typeface() = default;

bool Typeface::Draws(char32_t character) const {
  return FT_Get_Char_Index(face_->face, character) != 0;
}

float Typeface::Advance(char32_t character) const {
  const FT_Face face = face_->face;
  FT_Fixed advance = 0;
  // A character that the font lacks has index 0 and gets the advance of the missing glyph.
  FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &advance);
  return static_cast<float>(advance) / face->units_per_EM;
}

GlyphImage Typeface::Rasterize(const GlyphKey& key) const {
  constexpr float kBoldEms = 0.035f;
  const FT_Face face = face_->face;
  // A width of 0 means the same as the height, and a resolution of 0 means 72 dpi, where a point
  // is a pixel.
  FT_Set_Char_Size(face, 0, ToFixed(key.size), 0, 0);
  if (FT_Load_Char(face, key.character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
  if (key.isBold) FT_Outline_Embolden(&face->glyph->outline, ToFixed(key.size * kBoldEms));

  FT_Glyph glyph;
  if (FT_Get_Glyph(face->glyph, &glyph) != 0) return {};
  if (key.spread > 0) Spread(glyph, key.spread);
  GlyphImage image;
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0) {
    image = ToImage(*reinterpret_cast<FT_BitmapGlyph>(glyph));
  }
  // On success the outline has been replaced by the bitmap, on failure it is still there; either
  // way one glyph is left to free.
  FT_Done_Glyph(glyph);
  return image;
}

}  // namespace morvane
