#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "platform/render/image.h"

namespace morvane {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

struct TextureOptions {
  bool repeats = false;
  /// For pictures that are drawn much smaller than they are.
  bool hasMipmaps = false;
};

/// A picture that can be drawn with. It needs no GL context: its pixels are uploaded when it is
/// first drawn. Texture coordinate (0, 0) is the top left corner.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  static TexturePtr Create(Image image, TextureOptions options = {});
  static TexturePtr Load(const std::filesystem::path& path, TextureOptions options = {});
  /// A texture that keeps no pixels in memory: `source` is asked whenever they are needed.
  static TexturePtr Streamed(int width, int height, std::function<Image()> source,
                             TextureOptions options = {});
  /// A texture for a camera to draw into.
  static TexturePtr CreateTarget(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  const TextureOptions& Options() const { return options_; }
  bool IsTarget() const { return isTarget_; }
  bool IsStreamed() const { return source_ != nullptr; }

  /// A copy of the pixels. Empty for a target: see Graphics::Capture.
  Image ReadImage() const;
  /// The pixels, to be changed now. The next draw uploads them again.
  Image& Edit();
  void Replace(Image image);
  /// Rises with every change.
  int Revision() const { return revision_; }

 private:
  Texture(int width, int height, TextureOptions options);

  int width_;
  int height_;
  TextureOptions options_;
  bool isTarget_ = false;
  int revision_ = 0;
  Image image_;
  std::function<Image()> source_;
};

}  // namespace morvane
