#pragma once

#include <stdexcept>

namespace morvane {

/// Base of the systems of which a running game has exactly one: the clock, the world, the
/// preferences. Whoever constructs one owns it (the Engine, mostly); everyone else asks `T::Get()`.
template <class T>
class Service {
 public:
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  static T& Get() {
    if (!current_) throw std::logic_error("a service was used while no engine is running");
    return static_cast<T&>(*current_);
  }
  /// For destructors and other code that may outlive the service.
  static T* Find() { return static_cast<T*>(current_); }

 protected:
  Service() {
    if (current_) throw std::logic_error("a second engine was started beside the first");
    current_ = this;
  }
  ~Service() { current_ = nullptr; }

 private:
  static inline Service* current_ = nullptr;
};

}  // namespace morvane
