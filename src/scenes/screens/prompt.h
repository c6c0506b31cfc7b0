#pragma once

#include "scenes/screens/kit.h"

namespace morvane {

/// Builds a small dialog: a picture, a message, and a row of choices that share its width. It is
/// narrow enough to leave room for an ad beside it, and starts hidden.
class Prompt {
 public:
  Prompt(Object& parent, std::string name, std::string title, std::string_view picture,
         std::string message);
  /// Takes up one that was built earlier, to add a choice to it.
  explicit Prompt(Object& root);

  Object& Root() const { return sheet_.root; }
  const Sheet& Dialog() const { return sheet_; }
  UiImage& Picture() const;
  UiText& Message() const;

  /// To the right of the earlier choices.
  Button& AddChoice(std::string name, ButtonSpec spec) const;
  /// A choice that plays a rewarded video, also on V.
  Button& AddVideoChoice(std::string name, std::string label, Action onClick) const;
  /// A choice that closes the prompt, also on Esc.
  Button& AddWayBack(std::string name, std::string label) const;

 private:
  Sheet sheet_;
};

/// A short notice below the menu buttons, which takes no touches. It starts hidden.
Object& AddToast(Object& parent, std::string name, std::string_view icon, std::string text);

}  // namespace morvane
