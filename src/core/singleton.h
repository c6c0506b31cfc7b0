#pragma once

#include "platform/scene/world.h"

namespace morvane {

/// Base of a manager of which a scene has one. It is never created on demand.
template <class T>
class Singleton : public Component {
 public:
  /// The active T of the loaded scene; empty in a scene without one.
  static Handle<T> Instance() {
    if (!instance) instance = World::Get().Find<T>();
    return instance;
  }

  /// Calls the method on the instance, if there is one.
  template <class Method, class... Args>
  static void IfPresent(Method method, Args&&... args) {
    if (T* present = Instance().OrNull()) (present->*method)(std::forward<Args>(args)...);
  }

 private:
  static inline Handle<T> instance;
};

}  // namespace morvane
