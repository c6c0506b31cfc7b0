#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace morvane {

/// The members that a system visits every frame, in the order in which they joined. Members may
/// join and leave during a visit: one that left is not visited, one that joined waits for the next.
template <class T>
class Roster {
 public:
  /// Does nothing for one who is a member already.
  void Add(T& member) {
    if (places_.try_emplace(&member, members_.size()).second) members_.push_back(&member);
  }

  /// Does nothing for one who is not a member.
  void Remove(const T& member) {
    const auto place = places_.find(&member);
    if (place == places_.end()) return;
    members_[place->second] = nullptr;
    places_.erase(place);
    CloseGaps();
  }

  std::size_t Size() const { return places_.size(); }

  template <class Visit>
  void ForEach(Visit&& visit) {
    const Visiting visiting(*this);
    const std::size_t count = members_.size();
    for (std::size_t index = 0; index < count; ++index) {
      if (index + kFetchAhead < count) FetchEarly(members_[index + kFetchAhead]);
      if (T* member = members_[index]) visit(*member);
    }
  }

 private:
  /// Drawing the last frame has pushed the members out of the caches, and they lie all over
  /// memory: asking for a few at once, ahead of need, saves waiting for each in turn.
  static constexpr std::size_t kFetchAhead = 6;

  static void FetchEarly(const T* member) {
    if (!member) return;
    const auto* bytes = reinterpret_cast<const char*>(member);
    __builtin_prefetch(bytes);
    __builtin_prefetch(bytes + 64);
  }

  struct Visiting {
    explicit Visiting(Roster& visited) : roster(visited) { ++roster.visits_; }
    ~Visiting() {
      --roster.visits_;
      roster.CloseGaps();
    }
    Roster& roster;
  };

  // Waits until half the list is gaps, so that leaving costs constant time on average.
  void CloseGaps() {
    if (visits_ > 0 || members_.size() <= 2 * places_.size()) return;
    std::erase(members_, nullptr);
    for (std::size_t index = 0; index < members_.size(); ++index) places_[members_[index]] = index;
  }

  std::vector<T*> members_;
  std::unordered_map<const T*, std::size_t> places_;
  int visits_ = 0;
};

}  // namespace morvane
