/*
 * Puts a picture, a message and a row of buttons on the body of a dialog, and builds the separate
 * toast. The parts are found again by their object names, which lets a Prompt be wrapped round an
 * existing root without keeping more than the sheet. The row lays itself out anew when the number
 * of shown choices changes.
 */
#include "scenes/screens/prompt.h"

#include <algorithm>
#include <utility>

#include "platform/scene/object.h"
#include "scenes/screens/motion.h"

namespace morvane {
namespace {

using namespace anchor;

constexpr Vec2 kSize{620, 440};

/// Shares its width among those of its children that are shown.
class ChoiceRow : public Component {
 public:
  // Places the shown choices side by side, centred, in child order. Three get a third of the width
  // each, starting at 0; two get a half each; a single one gets a half and runs from 0.25 to 0.75.
  void Arrange() {
    const auto shown =
        static_cast<float>(std::ranges::count_if(Owner().Children(), &Object::IsActive));
    // Stores the new count and compares the old one, so an unchanged row costs just the counting.
    // An empty row equals the initial 0 and stops here.
    if (std::exchange(arrangedFor_, shown) == shown) return;
    // A lone choice is as wide as one of two.
    const float share = 1 / std::max(shown, 2.0f);
    float left = (1 - share * shown) / 2;
    for (const Object* choice : Owner().Children()) {
      if (!choice->IsActive()) continue;
      // Each choice is narrower than its share by the gap, which keeps neighbours apart.
      choice->Get<UiRect>().SetLayout(
          {.anchorMin = {left, 0}, .anchorMax = {left + share, 1}, .size = {-style::kGap, 0}});
      left += share;
    }
  }

  // Choices may be switched on or off from outside without a call to this row, so it looks after
  // each frame.
  void OnAfterFrame() override { Arrange(); }

 private:
  float arrangedFor_ = 0;
};

}  // namespace

Prompt::Prompt(Object& parent, std::string name, std::string title, std::string_view picture,
               std::string message)
    : sheet_(AddDialog(parent, std::move(name), std::move(title), kSize)) {
  // Picture() and Message() search for these two names, so a rename has to be made in both places.
  AddPicture(sheet_.body, picture, At(kTop, {0, -56}, {140, 140})).Owner().SetName("picture");
  TextStyle text = style::kBody;
  text.size = 26;
  AddLabel(sheet_.body, std::move(message), AlongTop(200, 112, 40), text)
      .Owner()
      .SetName("message");
  AddRect(sheet_.body, "choices", AlongBottom(34, 76, 24)).Add<ChoiceRow>();
}

// Relies on the sheet's body being the root's first child.
Prompt::Prompt(Object& root) : sheet_{root, root.Child(0)} {}

UiImage& Prompt::Picture() const {
  return sheet_.body.FindDescendant("picture")->Get<UiImage>();
}

UiText& Prompt::Message() const {
  return sheet_.body.FindDescendant("message")->Get<UiText>();
}

Button& Prompt::AddChoice(std::string name, ButtonSpec spec) const {
  Object& row = *sheet_.body.FindDescendant("choices");
  Button& button = AddButton(row, std::move(name), Fill(), std::move(spec));
  // Laid out at once, or the new button would fill the whole row until the next frame's pass.
  row.Get<ChoiceRow>().Arrange();
  return button;
}

Button& Prompt::AddVideoChoice(std::string name, std::string label, Action onClick) const {
  return AddChoice(std::move(name), {.label = std::move(label),
                                     .icon = "clapper",
                                     .role = style::kVideo,
                                     .keys = {Key::V},
                                     .onClick = std::move(onClick)});
}

Button& Prompt::AddWayBack(std::string name, std::string label) const {
  Button& button = AddChoice(
      std::move(name), {.label = std::move(label), .keys = {Key::Escape}, .onClick = Hide(Root())});
  button.clicked.Add(PlayPanelClick);
  return button;
}

Object& AddToast(Object& parent, std::string name, std::string_view icon, std::string text) {
  Object& toast =
      AddPlate(parent, std::move(name), At(kTopRight, {-134, -258}, {230, 56}), style::kCard)
          .Owner();
  AddPicture(toast, icon, CenteredOn(kLeft, {34, 2}, {42, 42}));
  AddLabel(toast, std::move(text), Fill({62, 0, 14, 4}), style::CardTitle(28).Aligned(kCenter));
  toast.Add<PopIn>();
  toast.SetActive(false);
  return toast;
}

}  // namespace morvane
