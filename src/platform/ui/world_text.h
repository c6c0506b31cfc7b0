#pragma once

#include <optional>
#include <string>

#include "platform/render/image.h"
#include "platform/scene/component.h"
#include "platform/ui/text_style.h"

namespace morvane {

/// A rounded card behind a text, such as a price tag's. Its units are pixels.
struct TextCard {
  /// The face fades from the first to the second, top to bottom.
  Color top = kWhite;
  Color bottom = kWhite;
  Color ink = kBlack;
  float outline = 3;
  float radius = 16;
  Vec2 padding{20, 10};
};

/// Draws a text, with the tags of UiText but no sprites, into an image that just holds it, or its
/// card. The style's units are pixels. It needs no engine, so a bake step or a worker thread may
/// call it.
Image RasterizeText(std::string_view text, const TextStyle& style,
                    const std::optional<TextCard>& card = {});

/// A text that stands in the world, such as a price tag, on its object's SpriteRenderer. It adds
/// that if there is none.
class WorldText : public Component {
 public:
  /// `emMetres` is the size of the letters in the world; the style's size is their sharpness.
  WorldText(std::string shown, const TextStyle& style, float emMetres)
      : text(std::move(shown)), style_(style), emMetres_(emMetres) {}

  void OnAfterFrame() override;

  std::string text;
  std::optional<TextCard> card;

 private:
  TextStyle style_;
  float emMetres_;
  std::optional<std::string> drawn_;
};

}  // namespace morvane
