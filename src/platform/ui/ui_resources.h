#pragma once

#include <map>
#include <string>
#include <unordered_map>

#include "platform/render/texture.h"
#include "platform/ui/geometry.h"
#include "platform/ui/picture.h"
#include "platform/ui/typeface.h"

namespace morvane {

/// The textures of the pictures that have been asked for.
class PictureCache {
 public:
  /// Pictures are baked at this density.
  static constexpr float kPixelsPerUnit = 2;

  const TexturePtr& TextureOf(const Picture& picture);
  /// In units.
  Vec2 SizeOf(const Picture& picture);
  /// Forgets those that were not asked for since the last call.
  void ReleaseUnused();

 private:
  struct Entry {
    TexturePtr texture;
    bool isUsed = true;
  };

  std::unordered_map<std::string, Entry> entries_;
};

/// A white shape in the atlas, with a clear pixel all around it.
struct Stamp {
  TexturePtr page;
  /// Texture coordinates, from the top left.
  Box2 uv;
  Vec2 pixels;
  /// For a letter: from the pen to the top left corner, in pixels, +y up.
  Vec2 corner;
};

/// Letters and round corners, each rasterised once at the size at which it is drawn. They share
/// pages, so a panel with its text is one draw call.
class StampAtlas {
 public:
  const Stamp& Glyph(const Typeface& typeface, const GlyphKey& key);
  /// The bottom right quarter of a disc, or of a ring if `hole` is above 0. The centre lies at the
  /// top left corner of the shape.
  const Stamp& Corner(int radius, float hole);

 private:
  Stamp Add(const Image& shape);

  std::map<std::pair<const Typeface*, GlyphKey>, Stamp> glyphs_;
  std::map<std::pair<int, float>, Stamp> corners_;
  TexturePtr page_;
  Size2 cursor_;
  int shelfHeight_ = 0;
};

/// What the UI draws with.
struct UiResources {
  const Typeface& Font(std::string_view name);

  std::map<std::string, Typeface, std::less<>> fonts;
  PictureCache pictures;
  StampAtlas atlas;
  /// The screen's scale when the atlas was begun.
  float atlasScale = 0;
};

}  // namespace morvane
