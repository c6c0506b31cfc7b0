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

 private:
  static inline Handle<T> instance;
};

}  // namespace morvane
