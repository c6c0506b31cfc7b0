#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "platform/math.h"

namespace morvane {

/// A colour in eight bits a channel, not premultiplied.
struct Pixel {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  bool operator==(const Pixel&) const = default;
};

inline constexpr Pixel kWhitePixel{255, 255, 255, 255};

/// Clamps each channel to 0..1.
Pixel ToPixel(const Color& color);
Color ToColor(Pixel pixel);

/// A picture in main memory, stored row by row from the top.
class Image {
 public:
  Image() = default;
  Image(int width, int height, Pixel fill = {});

  /// Reads a PNG, WebP or JPEG file. Throws FatalError when it is missing or damaged.
  static Image Load(const std::filesystem::path& path);
  /// The same from memory. Bytes that hold no picture give an empty image.
  static Image Decode(std::span<const std::byte> bytes);
  /// Throws FatalError when the file cannot be written.
  void SavePng(const std::filesystem::path& path) const;

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool IsEmpty() const { return pixels_.empty(); }

  Pixel& At(int x, int y) { return pixels_[y * width_ + x]; }
  const Pixel& At(int x, int y) const { return pixels_[y * width_ + x]; }
  std::span<Pixel> Pixels() { return pixels_; }
  std::span<const Pixel> Pixels() const { return pixels_; }

  /// Replaces the pixels under `source`, placed with its top left corner at (left, top).
  void Paste(const Image& source, int left, int top);
  /// Each new pixel is the mean of those it covers, weighted by their alpha.
  Image Resized(int width, int height) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
};

}  // namespace morvane
