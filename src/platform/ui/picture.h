#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

class Texture;

/// Names something that the UI can show. It is a plain value, which any thread may make: the pixels
/// are read when it is first drawn. The default one is empty and shows nothing.
class Picture {
 public:
  Picture() = default;
  /// A texture made at run time, such as a download or a camera's target.
  explicit Picture(std::shared_ptr<Texture> texture) : texture_(std::move(texture)) {}

  /// An entry of data/art/icons.json or a drawing in data/art/drawings. Throws FatalError for
  /// any other name.
  static Picture Named(std::string_view name);
  /// An image file among the assets. Throws FatalError when it is missing.
  static Picture FromAsset(std::string asset);

  explicit operator bool() const { return texture_ || !asset_.empty(); }
  bool operator==(const Picture&) const = default;

 private:
  friend class PictureCache;

  std::string asset_;
  std::shared_ptr<Texture> texture_;
};

/// The pictures that `<sprite=n>` stands for in a text.
using SpriteSheet = std::vector<Picture>;

}  // namespace morvane
