#include "platform/render/texture.h"

#include <array>
#include <fstream>
#include <future>
#include <optional>

namespace morvane {
namespace {

/// From the file's header. Nothing when it is no PNG.
std::optional<Size2> ReadPngSize(const std::filesystem::path& path) {
  constexpr int kWidthOffset = 16;
  constexpr int kHeightOffset = 20;
  std::array<char, 24> header{};
  std::ifstream(path, std::ios::binary).read(header.data(), header.size());
  if (std::string_view(header.data(), 4) != "\x89PNG") return std::nullopt;
  const auto bigEndianAt = [&](int offset) {
    uint32_t number = 0;
    for (const uint8_t byte : std::span(header).subspan(offset, 4)) number = number << 8 | byte;
    return number;
  };
  return Size2(bigEndianAt(kWidthOffset), bigEndianAt(kHeightOffset));
}

}  // namespace

Texture::Texture(int width, int height, TextureOptions options)
    : width_(width), height_(height), options_(options) {}

TexturePtr Texture::Create(Image image, TextureOptions options) {
  TexturePtr texture(new Texture(image.Width(), image.Height(), options));
  texture->image_ = std::move(image);
  return texture;
}

// A screen's pictures are all asked for before any is drawn, so they are decoded side by side.
// The first upload takes the pixels away; a later one reads the file again.
TexturePtr Texture::Load(const std::filesystem::path& path, TextureOptions options) {
  const std::optional<Size2> size = ReadPngSize(path);
  if (!size) return Create(Image::Load(path), options);
  const auto decoding =
      std::make_shared<std::future<Image>>(std::async(std::launch::async, Image::Load, path));
  const auto source = [=] { return decoding->valid() ? decoding->get() : Image::Load(path); };
  return Streamed(size->x, size->y, source, options);
}

TexturePtr Texture::Streamed(int width, int height, std::function<Image()> source,
                             TextureOptions options) {
  TexturePtr texture(new Texture(width, height, options));
  texture->source_ = std::move(source);
  return texture;
}

TexturePtr Texture::CreateTarget(int width, int height) {
  TexturePtr texture(new Texture(width, height, {}));
  texture->isTarget_ = true;
  return texture;
}

Image Texture::ReadImage() const {
  return source_ ? source_() : image_;
}

Image& Texture::Edit() {
  if (source_) Replace(source_());
  ++revision_;
  return image_;
}

void Texture::Replace(Image image) {
  width_ = image.Width();
  height_ = image.Height();
  image_ = std::move(image);
  source_ = nullptr;
  ++revision_;
}

}  // namespace morvane
