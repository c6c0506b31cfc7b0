#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/geometry.h"

namespace morvane {

class Control;
class UiRect;
class UiText;

/// Shows the player what to press next: a ring round a control, a hand and a caption. It knows
/// several controls that lead on, and takes the first that can be pressed at this moment, so it
/// still helps one who has wandered off. While none can, it is unseen and in nobody's way.
class Pointer : public Component {
 public:
  using Condition = std::function<bool()>;

  struct Aim {
    /// Null while there is no such control.
    std::function<Control*()> control;
    std::string caption;
    /// Optional. By default keyboard play shows the caption and the control's key.
    std::string keyboardCaption;
    /// Optional.
    Condition when;
  };

  /// An Aim's control that is always the same.
  static std::function<Control*()> On(const Object& control);

  explicit Pointer(std::vector<Aim> aims) : aims_(std::move(aims)) {}

  /// Optional. While it holds, all but the control is dimmed and cannot be pressed.
  Condition insists;

  Handle<UiRect> ring;
  /// Four, which leave the ring's inside free.
  Handle<Object> shades;
  Handle<Object> hand;
  Handle<UiText> caption;

  void OnAfterFrame() override;
  void OnDisable() override { LendKeyTo(nullptr); }

 private:
  const Aim* ChooseAim() const;
  void Surround(const Box2& hole) const;
  void PlaceCaption(const Box2& hole, const Control& target) const;
  /// A control with no key of its own answers to Enter while it is pointed at.
  void LendKeyTo(Control* control);

  std::vector<Aim> aims_;
  Handle<Control> borrower_;
};

/// It fills its parent, which must cover the screen, and starts hidden.
Pointer& AddPointer(Object& parent, std::string name, std::vector<Pointer::Aim> aims);

}  // namespace morvane
