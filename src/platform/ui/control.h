#pragma once

#include <vector>

#include "platform/input/key.h"
#include "platform/math.h"
#include "platform/scene/event.h"

namespace morvane {

/// A finger on a control, in the space of the control's rectangle.
struct Touch {
  Vec2 position;
  /// Since the last call.
  Vec2 motion;
};

/// Something that the player works, on an object with a UiRect. It gets the touches that begin on
/// that rectangle or on a blocking one below it in the tree, and its keys while it is neither
/// hidden nor covered. Every press is followed by one release.
class Control : public Component {
 public:
  bool IsUsable() const { return interactable && IsRunning(); }
  /// By a finger or a key.
  bool IsHeld() const { return holders_ > 0; }

  virtual void OnTouchBegin(const Touch& /*touch*/) {}
  virtual void OnTouchMove(const Touch& /*touch*/) {}
  /// `isTap` unless the finger was lifted elsewhere, or the touch was taken away.
  virtual void OnTouchEnd(bool /*isTap*/) {}
  virtual void OnKey(Key /*key*/) {}
  virtual void OnWheel(float /*notches*/) {}
  /// Such a control takes over a touch that began on a control inside it, once that moves.
  virtual bool Scrolls() const { return false; }

  /// One that is not still blocks what lies beneath it.
  bool interactable = true;
  /// The first is shown on its key cap.
  std::vector<Key> keys;
  /// For pedals and sticks: a key that is down already when the control appears holds it too.
  bool takesHeldKeys = false;

  Event<> pressed;
  Event<> released;

 private:
  friend class Ui;

  void Grab();
  void LetGo();

  int holders_ = 0;
};

/// Clicks when a finger is lifted on it, or one of its keys goes down.
class Button : public Control {
 public:
  /// Whether it was pressed in this frame, for rules that poll.
  bool WentDown() const;

  void OnTouchBegin(const Touch& touch) override;
  void OnTouchEnd(bool isTap) override;
  void OnKey(Key key) override;
  void OnAfterFrame() override;

  Event<> clicked;
  /// How far it sinks while held.
  float sink = 0;
  /// It is drawn grey while it is not interactable.
  bool greysOut = true;

 private:
  std::int64_t pressFrame_ = -1;
};

}  // namespace morvane
