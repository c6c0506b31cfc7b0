#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/service.h"

namespace morvane {

/// Keeps the routines and delayed calls of all components, which reach it through their own
/// methods. Ended entries are only marked, and swept after the frame's run, so that any of them
/// may stop itself or another.
class Scheduler : public Service<Scheduler> {
 public:
  RoutineId Start(Component& owner, Routine routine);
  void Stop(RoutineId id);
  void StopAll(const Component& owner);
  /// Ends the routines whose object is no longer active.
  void StopInactive();
  bool IsRunning(RoutineId id) const;

  void Call(Component& owner, std::string_view name, float delay, std::optional<float> interval,
            std::function<void()> call);
  /// Without a name, cancels all of the owner's calls.
  void Cancel(const Component& owner, std::optional<std::string_view> name);
  bool IsPending(const Component& owner, std::string_view name) const;

  /// Makes the calls that are due, then resumes the routines whose wait is over.
  void RunDue();
  /// Frees what has ended or lost its owner.
  void Sweep();

 private:
  struct Running {
    RoutineId id;
    Handle<Component> owner;
    Routine routine;
    std::int64_t lastFrame = 0;
    bool ended = false;
  };
  struct Pending {
    /// Compared before the handle, which is slower to read; a new component at a dead one's
    /// address fails the handle.
    const Component* address = nullptr;
    Handle<Component> owner;
    std::string name;
    double due = 0;
    std::optional<float> interval;
    std::function<void()> call;
    bool ended = false;
  };

  void MakeDueCalls();
  void ResumeIfReady(Running& running);
  void Resume(Running& running);

  // An entry must stay where it is while it runs and adds others.
  std::vector<std::unique_ptr<Running>> routines_;
  std::deque<Pending> calls_;
  std::uint64_t startedCount_ = 0;
};

}  // namespace morvane
