#pragma once

#include <functional>
#include <string_view>

#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

namespace morvane {

class Collider;
class Object;
struct Collision;

/// A piece of behaviour on an Object, made with Object::Add. The engine calls its hooks:
///
///   OnCreate    once, when its object first is active (and the scene's wiring is complete)
///   OnEnable    whenever it starts running, that is, is enabled on an active object
///   OnStart     once, before its first per-frame call
///   OnFixedStep, OnFrame, OnAfterFrame    while it runs
///   OnDisable   whenever it stops running, also just before it is destroyed
///   OnDestroy   once, if it was created
///
/// An error that escapes a hook is logged, and play goes on. The constructor cannot reach Owner().
class Component : public Referent {
 public:
  virtual ~Component() = default;

  Object& Owner() const { return *owner_; }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Between OnEnable and OnDisable.
  bool IsRunning() const { return running_; }

  /// Components that come alive together are created, enabled and started in rising order; equal
  /// ones in the order in which they were added (when a tree is switched on, in the tree's order).
  void SetStartOrder(int order) { startOrder_ = order; }

  /// Removes the component from its object at the end of the frame.
  void Destroy();

  /// Runs the routine's first step at once. It ends when it is stopped, the object is deactivated
  /// or the component destroyed; disabling does not end it. On an inactive object nothing starts.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId routine);
  void StopAllRoutines();
  bool IsRoutineRunning(RoutineId routine) const;

  /// Calls after `delay` seconds of game time, even if disabled or inactive by then.
  void CallLater(std::string_view name, float delay, std::function<void()> call);
  void CallRepeatedly(std::string_view name, float delay, float interval,
                      std::function<void()> call);
  /// Cancels every pending call of that name on this component.
  void CancelCalls(std::string_view name);
  void CancelAllCalls();
  bool IsCallPending(std::string_view name) const;

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  /// Before each physics step.
  virtual void OnFixedStep() {}
  virtual void OnFrame() {}
  /// After routines, animation and tweens, just before drawing.
  virtual void OnAfterFrame() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Contacts reach disabled components too.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
  bool HearsContacts() const { return hooks_.contacts; }
  /// Whether it hears that a contact goes on, which most that hear contacts do not.
  bool HearsStays() const { return hooks_.stays; }

  // What happens to the application reaches every created component on an active object.
  virtual void OnAppFocus(bool /*hasFocus*/) {}
  virtual void OnAppPause(bool /*isPaused*/) {}
  virtual void OnAppQuit() {}

  // For the platform's own running components, so that they need not poll. These must only take
  // note, and must not throw.

  /// The object's pose in the world has changed. Not called again until that pose has been read.
  virtual void OnMoved() {}
  /// The object's layer has changed, or it or one of its ancestors has a new parent.
  virtual void OnRegrouped() {}

 protected:
  Component() = default;

 private:
  friend class Object;
  friend class World;

  /// Which of the hooks that are called often the component's class overrides; only those are
  /// called.
  struct Hooks {
    bool fixedStep = false;
    bool frame = false;
    bool afterFrame = false;
    /// Any of the trigger and collision hooks.
    bool contacts = false;
    bool stays = false;
    bool moves = false;
  };

  Object* owner_ = nullptr;
  int startOrder_ = 0;
  Hooks hooks_;
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;
  bool started_ = false;
  bool dying_ = false;
};

}  // namespace morvane
