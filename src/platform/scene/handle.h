#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace morvane {

/// Names one Referent for good: the slot is reused, the sequence number is not.
struct ReferentId {
  std::uint32_t slot = 0;
  std::uint32_t sequence = 0;

  auto operator<=>(const ReferentId&) const = default;
};

/// Base of what a Handle can point at: objects and components. Main thread only.
class Referent {
 public:
  Referent(const Referent&) = delete;
  Referent& operator=(const Referent&) = delete;

  ReferentId Id() const { return id_; }

  /// Null once the referent is destroyed.
  static Referent* Resolve(ReferentId id) {
    if (id.slot >= slots_.size()) return nullptr;
    const Slot& slot = slots_[id.slot];
    return slot.sequence == id.sequence ? slot.referent : nullptr;
  }

 protected:
  Referent();
  ~Referent();

 private:
  struct Slot {
    Referent* referent = nullptr;
    std::uint32_t sequence = 1;
  };

  static inline std::vector<Slot> slots_;
  static inline std::vector<std::uint32_t> freeSlots_;

  ReferentId id_;
};

[[noreturn]] void ThrowEmptyHandle(const std::type_info& type);

/// The way to keep an object or a component beyond the current call. It reads as empty once its
/// target is destroyed, and using an empty one throws. T may be incomplete where it is only stored.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T& target) : id_(target.Id()) {}
  Handle(T* target) : id_(target ? target->Id() : ReferentId{}) {}
  template <class Derived>
    requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>)
  Handle(Handle<Derived> other) : id_(other.Id()) {}

  explicit operator bool() const { return Referent::Resolve(id_) != nullptr; }
  /// The target, or null.
  T* OrNull() const { return static_cast<T*>(Referent::Resolve(id_)); }

  T& operator*() const {
    T* target = OrNull();
    if (!target) ThrowEmptyHandle(typeid(T));
    return *target;
  }
  T* operator->() const { return &**this; }

  ReferentId Id() const { return id_; }

  /// All empty handles are equal.
  friend bool operator==(Handle left, Handle right) {
    return Referent::Resolve(left.id_) == Referent::Resolve(right.id_);
  }

 private:
  ReferentId id_;
};

}  // namespace morvane
