/*
 * Loads, saves, pastes and scales pictures held as rows of 8-bit pixels. Files and memory both go
 * through SDL_image into FromSurface, which converts whatever format was decoded by blitting it
 * onto a surface that Wrap lays over the new image. A failed decode comes out as an empty image,
 * which Load turns into an error and Decode hands to its caller. Scaling works in floating point,
 * through MeanPixel.
 */
#include "platform/render/image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/log.h"

namespace morvane {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

uint8_t ToByte(float channel) {
  // Adding 0.5 rounds to the nearest step: 0.5 becomes 127.5 + 0.5, so 128.
  return static_cast<uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f);
}

/// A surface over the image's own pixels.
Surface Wrap(const Image& image) {
  // Nothing is copied, so the image must outlive the surface. The const_cast serves both uses:
  // SavePng only reads through it, while FromSurface writes into its own new image.
  return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(image.Pixels().data()),
                                             image.Width(), image.Height(), 32,
                                             image.Width() * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
          SDL_FreeSurface};
}

/// Takes over `loaded`, which may be null.
Image FromSurface(SDL_Surface* loaded) {
  const Surface original(loaded, SDL_FreeSurface);
  if (!original) return {};
  Image image(loaded->w, loaded->h);
  // Makes the blit a plain copy. Blending onto the transparent image would darken colours by their
  // alpha.
  SDL_SetSurfaceBlendMode(loaded, SDL_BLENDMODE_NONE);
  if (SDL_BlitSurface(loaded, nullptr, Wrap(image).get(), nullptr) != 0) return {};
  return image;
}

/// Left to itself SDL_image starts a decoder on first use, which threads would race for.
void StartDecoders() {
  [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG);
}

/// How much of the pixel at `index` lies between `from` and `to`.
float Coverage(int index, float from, float to) {
  return std::min<float>(index + 1, to) - std::max<float>(index, from);
}

// Colours are weighted by alpha, so transparent pixels do not tint the result. One opaque white
// pixel beside one transparent black one gives white at half alpha, not grey.
Pixel MeanPixel(const Image& image, Vec2 from, Vec2 to) {
  Vec4 sum(0);
  // The checks against the image's size matter when rounding puts `to` slightly past the last
  // pixel.
  for (int y = static_cast<int>(from.y); y < to.y && y < image.Height(); ++y) {
    for (int x = static_cast<int>(from.x); x < to.x && x < image.Width(); ++x) {
      const Color color = ToColor(image.At(x, y));
      const float weight = Coverage(x, from.x, to.x) * Coverage(y, from.y, to.y) * color.a;
      sum += Vec4(color.r, color.g, color.b, 1) * weight;
    }
  }
  // With nothing but transparent pixels there is no colour to average, and the division below
  // would be by zero.
  if (sum.a <= 0) return {};
  const float area = (to.x - from.x) * (to.y - from.y);
  return ToPixel({sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / area});
}

}  // namespace

Pixel ToPixel(const Color& color) {
  return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color ToColor(Pixel pixel) {
  return {pixel.r / 255.0f, pixel.g / 255.0f, pixel.b / 255.0f, pixel.a / 255.0f};
}

Image::Image(int width, int height, Pixel fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

Image Image::Load(const std::filesystem::path& path) {
  StartDecoders();
  Image image = FromSurface(IMG_Load(path.c_str()));
  if (image.IsEmpty()) {
    throw FatalError("cannot read the picture {}: {}", path.string(), SDL_GetError());
  }
  return image;
}

Image Image::Decode(std::span<const std::byte> bytes) {
  if (bytes.empty()) return {};
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // SDL_TRUE has the stream closed by the call, whether or not it decodes.
  return FromSurface(IMG_Load_RW(stream, SDL_TRUE));
}

void Image::SavePng(const std::filesystem::path& path) const {
  const Surface surface = Wrap(*this);
  if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    throw FatalError("cannot write the picture {}: {}", path.string(), SDL_GetError());
  }
}

void Image::Paste(const Image& source, int left, int top) {
  // Clips to both pictures. With `left` at -3 copying starts at source column 3, which lands in
  // column 0; a source wholly outside copies nothing.
  for (int y = std::max(0, -top); y < std::min(source.height_, height_ - top); ++y) {
    for (int x = std::max(0, -left); x < std::min(source.width_, width_ - left); ++x) {
      At(left + x, top + y) = source.At(x, y);
    }
  }
}

Image Image::Resized(int width, int height) const {
  Image resized(width, height);
  // From 100 to 40 pixels the step is 2.5, so new pixel 1 covers 2.5 to 5 and counts old pixel 2
  // by half.
  const Vec2 step = Vec2(width_, height_) / Vec2(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Vec2 from = Vec2(x, y) * step;
      resized.At(x, y) = MeanPixel(*this, from, from + step);
    }
  }
  return resized;
}

}  // namespace morvane
