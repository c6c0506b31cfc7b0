#pragma once

#include <string>
#include <string_view>

#include "platform/ui/control.h"

namespace morvane {

class UiRect;
class UiText;

/// One line that the player types. While it is neither hidden nor covered it takes all typing,
/// and of the keys only Enter and Esc still reach other controls.
class TextField : public Control {
 public:
  /// The label holds the text, and is aligned left.
  explicit TextField(UiText& label);

  const std::string& Text() const;
  void SetText(std::string text);

  void Type(std::string_view characters);
  void EraseLast();

  void OnEnable() override;
  void OnAfterFrame() override;
  void OnDisable() override;

  /// Optional: shown while the text is empty.
  Handle<Object> placeholder;
  /// Optional: a child of the label, anchored at its left, that blinks behind the text.
  Handle<UiRect> caret;
  int maxCharacters = 100;

 private:
  Handle<UiText> label_;
};

}  // namespace morvane
