#pragma once

// The parts that screens are made of. Each function adds one last child to `parent`. The children
// that a part has of its own are listed, since the rules address some by index.

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_field.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "scenes/screens/motion.h"
#include "scenes/screens/style.h"

namespace morvane {

using Action = std::function<void()>;

/// `Call(home, &HomeScreen::OnShareBtnClick)`.
template <class T, class Method, class... Args>
Action Call(T& component, Method method, Args... args) {
  return [handle = Handle<T>(component), method, args...] { ((*handle).*method)(args...); };
}
Action Show(Object& object);
Action Hide(Object& object);

UiImage& AddPlate(Object& parent, std::string name, const Layout& layout, const Plate& plate);
/// Shows Picture::Named(picture), and is named after it.
UiImage& AddPicture(Object& parent, std::string_view picture, const Layout& layout);
/// For a picture that is chosen later, or is not one of the named ones.
UiImage& AddImage(Object& parent, std::string name, const Layout& layout, Picture picture = {});
/// Its `<sprite=0>` is the coin and `<sprite=1>` the experience star.
UiText& AddLabel(Object& parent, std::string text, const Layout& layout, const TextStyle& style);

/// A hand that keeps pointing at that spot of the parent, from below. It starts hidden.
Object& AddPointingHand(Object& parent, std::string name, Vec2 point);

struct ButtonSpec {
  std::string label;
  /// A named picture: left of the label, or alone in the middle.
  std::string_view icon;
  /// Small print below the button.
  std::string caption;
  style::Role role = style::kUtility;
  /// Plate::kRound for an action.
  float radius = 18;
  float textSize = 30;
  std::vector<Key> keys;
  Action onClick;
};

/// Children, each only if asked for: the label or a lone icon, the caption, the key cap.
Button& AddButton(Object& parent, std::string name, const Layout& layout, ButtonSpec spec);
/// The interface's click. In the city it is the level's own, which a handler that clicks as well
/// only starts again, so that a press never clicks twice.
void PlayPanelClick();
/// The red cross, on Esc. It clicks as it closes.
Button& AddCloseButton(Object& parent, std::string name, const Layout& layout, Action onClick);
/// Shown only in keyboard play. Its centre lies `offset` from that point of the parent.
Object& AddKeyCap(Object& parent, Key key, Vec2 point, Vec2 offset = {});
/// A pulsing red tag on the parent's top right corner. Child: the label.
Object& AddBadge(Object& parent, std::string text);

/// Returns the filling, whose fillAmount is the progress; its parent is the track.
UiImage& AddBar(Object& parent, std::string name, const Layout& layout,
                const style::Role& role = style::kGo);
/// A coin on a dark plate. Returns the amount's label; its parent is the plate.
UiText& AddMoneyPlate(Object& parent, std::string name, const Layout& layout);
/// A bright tile with rays and sparkles, to show something off. Add that as its child.
Object& AddShowcase(Object& parent, const Layout& layout,
                    const style::Role& role = style::kNavigate);

/// A well that scrolls. Returns its content, a grid that lines up the rows put under it; the
/// content's parent has the ScrollView.
Object& AddList(Object& parent, std::string name, const Layout& layout, Grid::Cells cells);
/// Children: track, knob.
Slider& AddSlider(Object& parent, std::string name, const Layout& layout);
/// Children: the text, the placeholder.
TextField& AddTextField(Object& parent, std::string name, const Layout& layout,
                        std::string placeholder);

/// It stops touches, frees the pointer and pops in.
Object& AddPanel(Object& parent, std::string name, const Layout& layout);

/// Something that covers the whole screen, so that nothing beneath can be touched or keyed.
struct Sheet {
  /// Switch this one on and off. It starts hidden.
  Object& root;
  /// Put the contents here.
  Object& body;
};

/// A panel with a title across its top edge, in the middle of the dimmed screen.
Sheet AddDialog(Object& parent, std::string name, std::string title, Vec2 size);
/// The red cross on a dialog's corner.
Button& AddCloseButton(const Sheet& dialog, std::string name, Action onClick);
/// A whole screen: the night city, and a header with an icon, a title and a close button named
/// "<name>Close". The body is the room below the header, which is the root's child "header".
Sheet AddScreen(Object& parent, std::string name, std::string title, std::string_view icon,
                Action onClose);
/// The night city, standing on the screen's bottom edge and covering it at any shape.
Graphic& AddNightCity(Object& parent);

}  // namespace morvane
