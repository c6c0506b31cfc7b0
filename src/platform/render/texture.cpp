#include "platform/render/texture.h"

namespace morvane {

Texture::Texture(int width, int height, TextureOptions options)
    : width_(width), height_(height), options_(options) {}

TexturePtr Texture::Create(Image image, TextureOptions options) {
  TexturePtr texture(new Texture(image.Width(), image.Height(), options));
  texture->image_ = std::move(image);
  return texture;
}

TexturePtr Texture::Load(const std::filesystem::path& path, TextureOptions options) {
  return Create(Image::Load(path), options);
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
