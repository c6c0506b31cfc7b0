#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "platform/scene/service.h"

namespace morvane {

/// Calls `work(index)` for every index below `count`, on all cores, and returns when all are done.
/// Throws the first error that a call threw. Needs no engine, so the bake can use it.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

/// Work that was handed to a worker thread. The default value is a job that is done.
class Job {
 public:
  /// In a repeatable run this waits for the job, so that the answer never depends on timing.
  bool IsDone() const;
  /// Waits for the job, and throws what it threw.
  void Complete() const;

 private:
  friend class Jobs;
  struct State;

  std::shared_ptr<State> state_;
};

/// The worker threads. A job must not touch objects, components, handles or other services.
class Jobs : public Service<Jobs> {
 public:
  explicit Jobs(bool repeatable);
  /// Finishes the jobs that have begun and drops the rest.
  ~Jobs();

  Job Schedule(std::function<void()> work);

  /// Any thread may ask for a call on the main thread, made at the start of the next frame.
  void PostToMainThread(std::function<void()> call);
  void RunPosted();

 private:
  struct Queue;

  std::unique_ptr<Queue> queue_;
};

}  // namespace morvane
