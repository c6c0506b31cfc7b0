/*
 * Edits the string held by a label, which is the only copy of the text, and registers with Ui
 * while enabled.
 */
#include "platform/ui/text_field.h"

#include <cmath>

#include "platform/scene/clock.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "platform/ui/utf8.h"

namespace morvane {

TextField::TextField(UiText& label) : label_(label) {
  // Typed angle brackets must show as they are.
  label.readsTags = false;
}

const std::string& TextField::Text() const {
  return label_->text;
}

void TextField::SetText(std::string text) {
  label_->text = std::move(text);
}

void TextField::Type(std::string_view characters) {
  // The limit counts decoded characters, not bytes, so the cut cannot split one.
  SetText(ToUtf8(FromUtf8(Text() + std::string(characters)).substr(0, maxCharacters)));
}

void TextField::EraseLast() {
  std::u32string characters = FromUtf8(Text());
  if (!characters.empty()) characters.pop_back();
  SetText(ToUtf8(characters));
}

void TextField::OnEnable() {
  Ui::Get().textFields.Add(*this);
}

void TextField::OnAfterFrame() {
  constexpr float kCaretGap = 3;
  if (placeholder) placeholder->SetActive(Text().empty());
  if (!caret) return;
  caret->Owner().SetLocalPosition({label_->Extent().x + kCaretGap, 0, 0});
  // Visible for the first half of each second.
  caret->alpha = std::fmod(Clock::Get().RealTime(), 1.0) < 0.5 ? 1 : 0;
}

void TextField::OnDisable() {
  Ui::Get().textFields.Remove(*this);
}

}  // namespace morvane
