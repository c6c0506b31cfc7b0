/*
 * Loads textures, fonts and letter shapes on first demand and keeps them for the UI's drawing
 * code. PictureCache marks an entry on each request, and ReleaseUnused drops the unmarked ones.
 * StampAtlas rasterises a missing glyph or corner and lets Add paste it into the current page,
 * left to right in shelves. Font creates typefaces in a map whose nodes stay put, which matters
 * because the atlas keys glyphs by a typeface's address.
 */
#include "platform/ui/ui_resources.h"

#include <utility>

#include "platform/storage/files.h"

namespace morvane {
namespace {

constexpr int kPageSize = 1024;
constexpr Pixel kClearWhite{255, 255, 255, 0};

Image DrawCorner(int radius, float hole) {
  const auto coverage = [](float inside) { return glm::clamp(inside + 0.5f, 0.0f, 1.0f); };
  Image image(radius, radius);
  for (int y = 0; y < radius; ++y) {
    for (int x = 0; x < radius; ++x) {
      const float distance = glm::length(Vec2(x, y) + 0.5f);
      // Coverage fades over one pixel centred on the rim. A positive hole cuts the middle out by a
      // second factor with the opposite sign.
      const float alpha = coverage(radius - distance) * (hole > 0 ? coverage(distance - hole) : 1);
      image.At(x, y) = ToPixel({1, 1, 1, alpha});
    }
  }
  // The straight edges are stretched from the first row and column, which must not be blurred.
  for (int step = 0; step < radius; ++step) {
    // With radius 8 and no hole, pixel (7, 0) came out at about 0.98, since its middle lies 7.52
    // from the corner. Here it becomes 1.
    const float alpha = hole > 0 ? coverage(step + 0.5f - hole) : 1;
    image.At(step, 0) = image.At(0, step) = ToPixel({1, 1, 1, alpha});
  }
  return image;
}

}  // namespace

const TexturePtr& PictureCache::TextureOf(const Picture& picture) {
  if (picture.asset_.empty()) return picture.texture_;
  Entry& entry = entries_[picture.asset_];
  if (!entry.texture)
    entry.texture = Texture::Load(AssetPath(picture.asset_), {.hasMipmaps = true});
  entry.isUsed = true;
  return entry.texture;
}

Vec2 PictureCache::SizeOf(const Picture& picture) {
  // Asking for a size counts as use, so it also keeps the texture through the next release.
  const TexturePtr& texture = TextureOf(picture);
  return texture ? Vec2(texture->Width(), texture->Height()) / kPixelsPerUnit : Vec2();
}

void PictureCache::ReleaseUnused() {
  // Erase before clearing the marks, or every entry would go. References handed out for erased
  // entries end here.
  std::erase_if(entries_, [](const auto& entry) { return !entry.second.isUsed; });
  for (auto& [asset, entry] : entries_) entry.isUsed = false;
}

const Stamp& StampAtlas::Glyph(const Typeface& typeface, const GlyphKey& key) {
  const auto [entry, isNew] = glyphs_.try_emplace({&typeface, key});
  if (isNew) {
    const GlyphImage glyph = typeface.Rasterize(key);
    entry->second = Add(glyph.image);
    // The stamp includes the clear border, so its corner lies one pixel further left and up than
    // the glyph's.
    entry->second.corner = glyph.corner + Vec2(-1, 1);
  }
  return entry->second;
}

const Stamp& StampAtlas::Corner(int radius, float hole) {
  const auto [entry, isNew] = corners_.try_emplace({radius, hole});
  if (isNew) entry->second = Add(DrawCorner(radius, hole));
  return entry->second;
}

Stamp StampAtlas::Add(const Image& shape) {
  const Size2 size = Size2(shape.Width(), shape.Height()) + 2;
  // Starts a new shelf below the tallest stamp of this one: at x 1000 on a 1024 page, a stamp 40
  // wide no longer fits.
  if (page_ && cursor_.x + size.x > page_->Width()) {
    cursor_ = {0, cursor_.y + std::exchange(shelfHeight_, 0)};
  }
  if (!page_ || glm::any(glm::greaterThan(cursor_ + size, Size2(page_->Width())))) {
    // A shape larger than the usual page gets a page of its own size. Earlier stamps still hold
    // their own page.
    const int side = std::max({kPageSize, size.x, size.y});
    page_ = Texture::Create(Image(side, side, kClearWhite));
    cursor_ = {};
    shelfHeight_ = 0;
  }
  page_->Edit().Paste(shape, cursor_.x + 1, cursor_.y + 1);

  const float side = page_->Width();
  const Stamp stamp{
      .page = page_, .uv = {Vec2(cursor_) / side, Vec2(cursor_ + size) / side}, .pixels = size};
  cursor_.x += size.x;
  shelfHeight_ = std::max(shelfHeight_, size.y);
  return stamp;
}

const Typeface& UiResources::Font(std::string_view name) {
  const auto known = fonts.find(name);
  return (known != fonts.end() ? known : fonts.emplace(name, name).first)->second;
}

}  // namespace morvane
