#pragma once

// Components that pass a contact, an animation event or a press on to what the scene binds.

#include <functional>
#include <vector>

#include "platform/kits/first_person/usable.h"
#include "platform/scene/event.h"
#include "platform/ui/ui_image.h"

namespace morvane {

/// A zone that reports the player, on foot or in his car.
class TrrigerEvents : public Component {
 public:
  Event<> TriggerEnterEvent;
  Event<> TriggerExitEvent;
  bool triggerEnter = true;
  bool triggerExit = true;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

/// Runs the action whose number an animation or a timeline sends.
class AnimationEvents : public Component {
 public:
  std::vector<std::function<void()>> Event;

  void Send_Event(int i);
};

/// Removes the sparkle that marks an object, once the object is used or put away.
class destroypartile : public Component, public Usable {
 public:
  explicit destroypartile(Object& sparkle);

  void PickUpItem() override;
  void OnDisable() override { PickUpItem(); }

 private:
  Handle<Object> particle;
};

/// One tab among its siblings, on an object with a Button and a UiImage. Pressing it lights it and
/// darkens the others.
class Changeimage : public Component {
 public:
  Plate clicked;
  Plate UnClicked;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ChangeImage(int num);
};

/// Sits on the run button: the player runs while it is held.
class RunBtnManager : public Component {
 public:
  explicit RunBtnManager(Object& player);

  void OnFrame() override;
  void OnDisable() override;

 private:
  Handle<Object> Player;
};

/// Keeps a counted amount at one size, however its text changes.
class setFontSizeOfAnimationText : public Component {
 public:
  void OnStart() override;
};

}  // namespace morvane
