#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/guard.h"

namespace morvane {

/// A list of listeners, called in the order in which they were added. A listener may change the
/// list: one added during a raise waits for the next, one removed is still called this time. An
/// error in one listener is logged and does not keep the others from being called.
template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  /// For wiring that lasts as long as the event does.
  void Add(Listener listener) { Append({}, std::move(listener)); }
  /// The listener lapses when `owner` is destroyed.
  void Add(const Component& owner, Listener listener) { Append(owner.Id(), std::move(listener)); }

  /// Removes all of the owner's listeners, if it has any.
  void Remove(const Component& owner) {
    std::erase_if(entries_, [&](const auto& entry) { return entry->owner == owner.Id(); });
  }
  void Clear() { entries_.clear(); }

  bool HasListeners() const {
    return std::ranges::any_of(entries_, [](const auto& entry) { return !entry->HasLapsed(); });
  }

  void Raise(Args... args) const {
    const auto entries = entries_;
    for (const auto& entry : entries) {
      if (!entry->HasLapsed()) Guarded(entry->Owner(), [&] { entry->listener(args...); });
    }
  }

 private:
  struct Entry {
    ReferentId owner;
    Listener listener;

    const Component* Owner() const { return static_cast<Component*>(Referent::Resolve(owner)); }
    bool HasLapsed() const { return owner != ReferentId{} && !Owner(); }
  };

  void Append(ReferentId owner, Listener listener) {
    std::erase_if(entries_, [](const auto& entry) { return entry->HasLapsed(); });
    entries_.push_back(std::make_shared<const Entry>(Entry{owner, std::move(listener)}));
  }

  std::vector<std::shared_ptr<const Entry>> entries_;
};

}  // namespace morvane
