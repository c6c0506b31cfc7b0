#pragma once

#include <memory>
#include <string>

#include "platform/ui/graphic.h"
#include "platform/ui/picture.h"
#include "platform/ui/text_style.h"

namespace morvane {

struct TextLayout;

/// Shows a text, shrunk if it would not fit its rectangle. It may hold the tags `<sprite=2>`,
/// `<color=#FFE14D>`, `<size=60%>` or `<size=30>`, `<b>` and `<line-height=60%>`, all but the first
/// ended by `</color>` and so on. Anything else in angle brackets is shown as it stands.
class UiText : public Graphic {
 public:
  UiText(std::string shown, const TextStyle& shownAs);

  /// The text without its tags.
  std::string PlainText() const;
  /// The room that the text takes in its rectangle.
  Vec2 Extent();

  void Draw(Painter& painter, const Box2& box) override;

  std::string text;
  /// Its colour is only the first value of `color`.
  TextStyle style;
  SpriteSheet sprites;
  /// Switch it off for what the player typed.
  bool readsTags = true;

 private:
  /// What the layout depends on.
  struct Source {
    std::string text;
    float size = 0;
    Vec2 room;

    bool operator==(const Source&) const = default;
  };

  const TextLayout& LayOutIn(Vec2 room);

  Source source_;
  std::shared_ptr<const TextLayout> layout_;
};

}  // namespace morvane
