// The half of Ui that turns fingers and keys into calls of controls.

#include <ranges>

#include "platform/ui/control.h"
#include "platform/ui/text_field.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_rect.h"

namespace morvane {
namespace {

/// A finger that has moved this far is dragging, not tapping.
constexpr float kDragDistance = 12;

Control* ControlOf(const UiRect* rect) {
  return rect ? rect->Owner().FindInParents<Control>() : nullptr;
}

/// `point` is in the parent's space.
UiRect* TopmostAt(const Object& object, const Box2& parentBox, Vec2 point) {
  // An inactive or fully transparent object takes its whole subtree out of reach.
  UiRect* rect = object.IsActive() ? object.Find<UiRect>() : nullptr;
  if (!rect || rect->alpha <= 0) return nullptr;

  const Box2 box = rect->LocalBoxWithin(parentBox);
  // The point is carried down one space at a time, so each level needs just its parent's box.
  const Vec2 local = rect->PoseWithin(parentBox).Undo(point);
  const bool isInside = box.Contains(local);
  // Children may stick out of a rectangle that does not clip, so a miss here does not end the
  // search.
  if (!isInside && rect->clipsChildren) return nullptr;

  // Later children lie on top, and all of them lie on top of the rectangle itself, which is tried
  // last.
  for (const Object* child : object.Children() | std::views::reverse) {
    if (UiRect* hit = TopmostAt(*child, box, local)) return hit;
  }
  if (!isInside) return nullptr;
  const auto* control = object.Find<Control>();
  // A control blocks as long as it is enabled, even when it is not usable; the touch does not fall
  // through to what lies beneath.
  return rect->blocksTouches || (control && control->IsEnabled()) ? rect : nullptr;
}

/// The control itself, or the nearest around it, that scrolls.
Control* ScrollerOf(Control* control) {
  // A scroller that is not usable is passed over in favour of one further out. The result is null
  // when there is none.
  while (control && !(control->Scrolls() && control->IsUsable())) {
    const Object* parent = control->Owner().Parent();
    control = parent ? parent->FindInParents<Control>() : nullptr;
  }
  return control;
}

Touch TouchOn(const Control& control, Vec2 from, Vec2 to) {
  const Transform2 pose = control.Owner().Get<UiRect>().PoseOnScreen();
  // Taking the difference of two converted points cancels the origin. On a control scaled by 2, a
  // movement of 10 units on the screen is a motion of 5.
  return {.position = pose.Undo(to), .motion = pose.Undo(to) - pose.Undo(from)};
}

}  // namespace

UiRect* Ui::RectAt(Vec2 point) const {
  for (const Canvas* canvas : canvases_ | std::views::reverse) {
    if (UiRect* hit = TopmostAt(canvas->Owner(), ScreenBox(), point)) return hit;
  }
  return nullptr;
}

Control* Ui::ControlAt(Vec2 point) const {
  return ControlOf(RectAt(point));
}

std::optional<Vec2> Ui::ExposedPoint(const Control& control) const {
  // The centre comes first, then four points a fifth of the way in from the edges. A control whose
  // free part misses all five counts as covered.
  constexpr Vec2 kSamples[] = {{0.5, 0.5}, {0.2, 0.8}, {0.8, 0.8}, {0.2, 0.2}, {0.8, 0.2}};
  if (!control.IsRunning()) return std::nullopt;
  const UiRect& rect = control.Owner().Get<UiRect>();
  const Transform2 pose = rect.PoseOnScreen();
  for (const Vec2& sample : kSamples) {
    const Vec2 point = pose * rect.LocalBox().At(sample);
    // This asks the same question as a real touch, so clipping, transparency and blocking
    // rectangles all count.
    if (ScreenBox().Contains(point) && ControlAt(point) == &control) return point;
  }
  return std::nullopt;
}

void Ui::HandleInput() {
  for (const InputEvent& event : Input::Get().Events()) {
    Guarded(nullptr, [&] { std::visit([this](const auto& kind) { On(kind); }, event); });
  }
  // The holds are reviewed after the events, on the fingers and keys that these leave behind, and
  // the pointer capture then reads the reviewed fingers.
  Guarded(nullptr, [this] { ReviewHolds(); });
  UpdatePointerCapture();
  Input::Get().SetTyping(FieldInUse() != nullptr);
}

void Ui::On(const FingerEvent& event) {
  const Vec2 point = FromPixels(event.position);
  if (event.phase == FingerEvent::Phase::Down) {
    // If the finger is still known from an earlier touch, that control is let go first, without a
    // tap.
    EndTouch(event.finger, /*isTap=*/false);
    Control* control = ControlAt(point);
    // A finger on an unusable button can still drag the list around it.
    if (control && !control->IsUsable()) control = ScrollerOf(control);
    // A control that is already held ignores further fingers.
    if (control && !control->IsHeld()) BeginTouch(event.finger, *control, point);
    return;
  }
  // A finger that went down on nothing has no entry, and sliding onto a control later does not
  // give it one.
  if (!fingers_.contains(event.finger)) return;
  MoveTouch(event.finger, point);
  if (event.phase == FingerEvent::Phase::Up) {
    // MoveTouch may just have handed the finger to a scroller, so the control is looked up afresh.
    // Lifting the finger over anything else is no tap.
    EndTouch(event.finger, ControlAt(point) == fingers_[event.finger].control.OrNull());
  }
}

void Ui::BeginTouch(long id, Control& control, Vec2 point) {
  fingers_[id] = {.control = control, .start = point, .position = point};
  control.Grab();
  control.OnTouchBegin(TouchOn(control, point, point));
}

void Ui::MoveTouch(long id, Vec2 point) {
  // A copy, because the entry is overwritten below and may be removed, while the old position is
  // still needed for the motion.
  const Finger finger = fingers_[id];
  fingers_[id].position = point;
  Control* control = finger.control.OrNull();
  if (!control || point == finger.position) return;

  Control* scroller = ScrollerOf(control);
  // The distance counts from where the touch began, not from the last event, so many small steps
  // add up to a drag.
  if (scroller && scroller != control && glm::distance(point, finger.start) > kDragDistance) {
    // The first control is let go without a tap, so dragging a list by one of its buttons does not
    // press the button.
    EndTouch(id, /*isTap=*/false);
    BeginTouch(id, *scroller, point);
    control = scroller;
  }
  // After a handover the scroller receives this step's motion as well, so the movement is not
  // lost.
  control->OnTouchMove(TouchOn(*control, finger.position, point));
}

void Ui::EndTouch(long id, bool isTap) {
  // The entry goes before the control is called, so a callback that looks at the fingers no longer
  // finds this one. It goes even if the control is gone, which lets the loop over an interrupt
  // come to an end.
  const auto entry = fingers_.extract(id);
  Control* control = entry ? entry.mapped().control.OrNull() : nullptr;
  if (!control) return;
  isTap = isTap && control->IsUsable();
  control->LetGo();
  control->OnTouchEnd(isTap);
}

void Ui::On(const WheelEvent& event) {
  if (Control* scroller = ScrollerOf(ControlAt(FromPixels(event.position)))) {
    scroller->OnWheel(event.notches);
  }
}

void Ui::On(const KeyEvent& event) {
  if (!event.isDown) return ReleaseKey(event.key);
  if (TextField* field = FieldInUse()) {
    if (event.key == Key::Backspace) field->EraseLast();
    // While a field is in use, Enter and Escape alone get through to the controls; other keys are
    // typing. Backspace is handled before repeats are dropped, so holding it keeps erasing.
    if (event.key != Key::Enter && event.key != Key::Escape) return;
  }
  if (event.isRepeat) return;
  if (Control* control = ControlFor(event.key)) PressKey(event.key, *control);
}

void Ui::On(const TextEvent& event) {
  if (TextField* field = FieldInUse()) field->Type(event.text);
}

void Ui::On(const InterruptEvent& /*event*/) {
  while (!fingers_.empty()) EndTouch(fingers_.begin()->first, /*isTap=*/false);
  while (!heldKeys_.empty()) ReleaseKey(heldKeys_.begin()->first);
}

Control* Ui::ControlFor(Key key) const {
  for (const Canvas* canvas : canvases_ | std::views::reverse) {
    const std::vector<Control*> controls = canvas->Owner().AllInChildren<Control>();
    // Walked backwards, like the canvases, so that a later control wins a key that several share.
    for (Control* control : controls | std::views::reverse) {
      const bool hasKey = std::ranges::find(control->keys, key) != control->keys.end();
      if (hasKey && control->interactable && ExposedPoint(*control)) return control;
    }
  }
  return nullptr;
}

void Ui::PressKey(Key key, Control& control) {
  // Lets go of the control that held this key before its entry is overwritten.
  ReleaseKey(key);
  heldKeys_[key] = control;
  control.Grab();
  control.OnKey(key);
}

void Ui::ReleaseKey(Key key) {
  const auto entry = heldKeys_.extract(key);
  if (entry && entry.mapped()) entry.mapped()->LetGo();
}

TextField* Ui::FieldInUse() {
  TextField* inUse = nullptr;
  textFields.ForEach([&](TextField& field) {
    // No focus is stored: a field is in use while it can be interacted with and reached. If
    // several are, the last one visited wins.
    if (field.interactable && ExposedPoint(field)) inUse = &field;
  });
  return inUse;
}

// Controls come and go under fingers and keys that stay down.
void Ui::ReviewHolds() {
  const auto isInReach = [this](Handle<Control> control) {
    return control && control->interactable && ExposedPoint(*control);
  };
  // Walks a copy, since EndTouch erases from fingers_.
  for (const auto& [id, finger] : std::map(fingers_)) {
    // A list may be covered all over by its own rows.
    const bool isScrolled =
        finger.control && finger.control->Scrolls() && finger.control->IsUsable();
    if (!isScrolled && !isInReach(finger.control)) EndTouch(id, /*isTap=*/false);
  }
  // Going through the keys rather than heldKeys_ allows ReleaseKey to erase entries, and also
  // finds keys that are down but hold nothing yet.
  for (int index = 0; index < kKeyCount; ++index) {
    const auto key = static_cast<Key>(index);
    if (const auto held = heldKeys_.find(key); held != heldKeys_.end()) {
      if (!isInReach(held->second)) ReleaseKey(key);
    } else if (Input::Get().IsHeld(key) && !FieldInUse()) {
      // A control that appears under a key already down is pressed only if it takes held keys;
      // others wait for a new press.
      Control* control = ControlFor(key);
      if (control && control->takesHeldKeys) PressKey(key, *control);
    }
  }
}

void Ui::UpdatePointerCapture() {
  Input& input = Input::Get();
  // The request is cleared even when it is not granted, so it has to be made again for each frame.
  const bool isWanted = std::exchange(wantsCapture_, false) && input.UsesKeyboard();
  const bool isNeededAsFinger =
      openPanels.Size() > 0 || input.IsHeld(Key::Control) || fingers_.contains(FingerEvent::kMouse);
  input.SetPointerCaptured(isWanted && !isNeededAsFinger);
}

}  // namespace morvane
