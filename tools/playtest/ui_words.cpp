// Touches, keys and typing, and what can be seen on the screen.

#include "playtest/ui_words.h"

#include <iostream>

#include "platform/kits/minimap/minimap.h"
#include "platform/scene/world.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "playtest/commands.h"

namespace morvane::playtest {
namespace {

/// Not one that the steering commands use.
constexpr long kTappingFinger = 9;

// One ancestor faded to zero hides all that is below it, even if the object itself is opaque. An
// alpha of 0.01 still counts as visible.
bool IsVisible(const Object& object) {
  for (const Object* above = &object; above; above = above->Parent()) {
    const auto* rect = above->Find<UiRect>();
    if (rect && rect->alpha <= 0) return false;
  }
  return object.IsActiveInWorld();
}

/// From the bottom one up.
template <class T>
std::vector<T*> AllVisible() {
  std::vector<T*> visible;
  for (const Canvas* canvas : Ui::Get().Canvases()) {
    for (T* found : canvas->Owner().AllInChildren<T>()) {
      // A disabled component is left out even though its object is shown.
      if (found->IsEnabled() && IsVisible(found->Owner())) visible.push_back(found);
    }
  }
  return visible;
}

/// On one line, without tags or the blanks that a sprite leaves behind.
std::string Wording(const UiText& label) {
  // Each run of blanks and line breaks becomes one blank, and none is kept at the front: "  Buy\n
  // now " turns into "Buy now".
  std::string words;
  for (const char letter : label.PlainText()) {
    const bool isBlank = letter == ' ' || letter == '\n';
    if (!isBlank || !(words.empty() || words.back() == ' ')) words += isBlank ? ' ' : letter;
  }
  // Runs are already reduced to one blank, so a single pop is enough.
  if (words.ends_with(' ')) words.pop_back();
  return words;
}

// The name must be the object's own or the whole wording of a label. A label counts only for the
// closest control above it, so a control that holds others does not answer to their labels.
bool AnswersTo(const Control& control, std::string_view name) {
  const Object& object = control.Owner();
  return object.Name() == name ||
         std::ranges::any_of(object.AllInChildren<UiText>(), [&](const UiText* label) {
           return label->Owner().FindInParents<Control>() == &control && Wording(*label) == name;
         });
}

// The world gives a single object for a name. If that one is hidden, a visible control with the
// same name or label still counts.
bool IsShown(std::string_view name) {
  const auto isNamed = [&](const Control* control) { return AnswersTo(*control, name); };
  const Object* object = World::Get().FindObject(name);
  return (object && IsVisible(*object)) || std::ranges::any_of(AllVisible<Control>(), isNamed);
}

// Matches any part of a label, with upper and lower case kept apart. A text that breaks over two
// lines is found as if it stood on one, with one blank at the break.
bool IsTextShown(std::string_view part) {
  return std::ranges::any_of(AllVisible<UiText>(), [&](const UiText* label) {
    return Wording(*label).find(part) != std::string::npos;
  });
}

// Gives the top left corner and then the size, both in whole pixels, such as "12,40 200x64".
std::string DescribeBox(const Object& object) {
  const Box2 box = object.Get<UiRect>().BoxOnScreen();
  const Vec2 corner = Ui::Get().ToPixels(box.At(anchor::kTopLeft));
  const Vec2 size = box.Size() * Ui::Get().PixelsPerUnit();
  return fmt::format("{:.0f},{:.0f} {:.0f}x{:.0f}", corner.x, corner.y, size.x, size.y);
}

std::string DescribeState(const Control& control) {
  std::string state;
  for (const Key key : control.keys) state += " [" + KeyName(key) + "]";
  if (!control.interactable) state += " (disabled)";
  if (!Ui::Get().ExposedPoint(control)) state += " (covered)";
  return state;
}

void KeyCommand(Session& session, Words& words) {
  const std::string name = words.Take();
  const std::optional<Key> key = KeyNamed(name);
  if (!key) throw Failure("there is no key '{}'", name);
  // Without a number the key is held for no extra time, but it is still down for one frame.
  PressKey(session, *key, words.IsEmpty() ? 0 : words.TakeNumber());
}

}  // namespace

Control& FindControl(std::string_view name) {
  Control* best = nullptr;
  bool isBestExposed = false;
  for (Control* control : AllVisible<Control>()) {
    if (!AnswersTo(*control, name)) continue;
    // Of the exposed ones the first is taken, so that a label means the first row that has it.
    if (!isBestExposed) best = control;
    // Once an exposed match is found, best stays fixed: of covered, exposed, exposed, the second
    // is returned. If all are covered, best ends as the last match, and Tap then reports it as
    // covered.
    isBestExposed |= Ui::Get().ExposedPoint(*control).has_value();
  }
  if (!best) throw Failure("no control '{}' is shown", name);
  return *best;
}

std::vector<Control*> ReachableControls() {
  std::vector<Control*> controls = AllVisible<Control>();
  std::erase_if(controls, [](const Control* control) {
    return !control->interactable || !Ui::Get().ExposedPoint(*control);
  });
  return controls;
}

// All three conditions must hold for the same control. One that is exposed but disabled and
// another that is enabled but covered do not add up to a reachable one.
bool IsReachable(std::string_view name) {
  return std::ranges::any_of(AllVisible<Control>(), [&](const Control* control) {
    return AnswersTo(*control, name) && control->interactable && Ui::Get().ExposedPoint(*control);
  });
}

void Tap(Session& session, std::string_view name, float seconds) {
  const Control& control = FindControl(name);
  if (auto* list = control.Owner().FindInParents<ScrollView>()) {
    list->Reveal(control.Owner().Get<UiRect>());
  }
  // As the player would drag the map until he sees it.
  auto* map = control.Owner().FindInParents<Minimap>();
  if (map && map->IsFullScreen() && !Ui::Get().ExposedPoint(control)) {
    map->Reveal(control.Owner());
    // The map needs a frame to show its new position before the point to touch is worked out.
    session.Step();
  }
  // Asked for only now, since the scrolling and the map's shift can both move the control.
  const std::optional<Vec2> point = Ui::Get().ExposedPoint(control);
  if (!point) throw Failure("'{}' is covered", name);
  if (!control.interactable) throw Failure("'{}' is disabled", name);

  TapAt(session, *point, seconds);
}

void TapAt(Session& session, Vec2 point, float seconds) {
  // Fixed before the touch begins, so the finger stays on this spot even if the control moves away
  // under it.
  const Vec2 pixel = Ui::Get().ToPixels(point);
  Input::Get().Push(FingerEvent{FingerEvent::Phase::Down, kTappingFinger, pixel});
  // Down and Up go into separate frames, so that the game sees the finger resting. With 0 seconds
  // the touch takes two frames, with 1 second 62.
  session.Step();
  session.Wait(seconds);
  Input::Get().Push(FingerEvent{FingerEvent::Phase::Up, kTappingFinger, pixel});
  session.Step();
}

void PressKey(Session& session, Key key, float seconds) {
  Input::Get().Push(KeyEvent{.key = key});
  session.Step();
  session.Wait(seconds);
  // As with a touch, the release comes in a later frame than the press, so even 0 seconds gives a
  // key that is seen held.
  Input::Get().Push(KeyEvent{.key = key, .isDown = false});
  session.Step();
}

void DescribeScreen(std::ostream& out) {
  for (const Control* control : AllVisible<Control>()) {
    out << fmt::format("  control {} at {}{}\n", control->Owner().Name(),
                       DescribeBox(control->Owner()), DescribeState(*control));
  }
  for (const UiText* label : AllVisible<UiText>()) {
    // Tests the raw text, so a label that holds only tags is still listed, with an empty wording.
    if (label->text.empty()) continue;
    out << fmt::format("  text \"{}\" at {}\n", Wording(*label), DescribeBox(label->Owner()));
  }
}

void AddUiWords(Vocabulary& vocabulary) {
  vocabulary.commands["tap"] = [](Session& session, Words& words) { Tap(session, words.Take()); };
  vocabulary.commands["hold"] = [](Session& session, Words& words) {
    // Taken in a statement of its own, because C++ does not fix the order in which a call's
    // arguments are evaluated, and the name comes before the seconds.
    const std::string name = words.Take();
    Tap(session, name, words.TakeNumber());
  };
  vocabulary.commands["key"] = KeyCommand;
  vocabulary.commands["type"] = [](Session& session, Words& words) {
    // The whole word goes in as one event; text with blanks has to be quoted in the script.
    Input::Get().Push(TextEvent{words.Take()});
    session.Step();
  };
  // Runs no frame, so listing the screen does not change the game.
  vocabulary.commands["ui"] = [](Session&, Words&) { DescribeScreen(std::cout); };
  vocabulary.checks["shown"] = [](Words& words) -> Check {
    return [name = words.Take()] { return IsShown(name); };
  };
  vocabulary.checks["tappable"] = [](Words& words) -> Check {
    return [name = words.Take()] { return IsReachable(name); };
  };
  vocabulary.checks["text"] = [](Words& words) -> Check {
    return [part = words.Take()] { return IsTextShown(part); };
  };
}

}  // namespace morvane::playtest
