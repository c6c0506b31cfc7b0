#pragma once

#include <optional>
#include <string>

#include "platform/render/image.h"
#include "platform/scene/component.h"
#include "platform/ui/text_style.h"

namespace morvane {

/// Draws a text, with the tags of UiText but no sprites, into an image that just holds it. The
/// style's units are pixels. It needs no engine, so a bake step or a worker thread may call it.
Image RasterizeText(std::string_view text, const TextStyle& style);

/// A text that stands in the world, such as a price tag, on its object's SpriteRenderer. It adds
/// that if there is none.
class WorldText : public Component {
 public:
  /// `emMetres` is the size of the letters in the world; the style's size is their sharpness.
  WorldText(std::string shown, const TextStyle& style, float emMetres)
      : text(std::move(shown)), style_(style), emMetres_(emMetres) {}

  void OnAfterFrame() override;

  std::string text;

 private:
  TextStyle style_;
  float emMetres_;
  std::optional<std::string> drawn_;
};

}  // namespace morvane
