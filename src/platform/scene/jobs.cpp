/*
 * Runs work on other threads in two ways: ParallelFor spreads one loop over short-lived threads
 * and blocks, while Jobs keeps a fixed set of workers that take tasks from a queue. One mutex
 * guards the waiting tasks, the unfinished count and the posted calls. RunPosted then makes the
 * posted calls on its caller's thread.
 */
#include "platform/scene/jobs.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/scene/guard.h"

namespace morvane {
namespace {

constexpr int kWorkerCount = 4;

}  // namespace

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
  std::atomic<std::size_t> next = 0;
  const auto takeTurns = [&] {
    for (std::size_t index = next++; index < count; index = next++) work(index);
  };
  // The caller is one of these threads: a count of 3 on 8 cores starts two others. An unknown core
  // count reads as 0 and leaves all the work to the caller.
  const std::size_t threads = std::min<std::size_t>(count, std::thread::hardware_concurrency());
  std::vector<std::future<void>> others;
  while (others.size() + 1 < threads) others.push_back(std::async(std::launch::async, takeTurns));
  takeTurns();
  for (std::future<void>& other : others) other.get();
}

struct Job::State {
  std::shared_future<void> result;
  bool repeatable = false;
};

bool Job::IsDone() const {
  if (!state_) return true;
  if (state_->repeatable) state_->result.wait();
  return state_->result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void Job::Complete() const {
  if (state_) state_->result.get();
}

struct Jobs::Queue {
  void Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    // A stop also ends the wait, which still returns true if tasks are waiting; the second test is
    // what leaves those unrun.
    while (changed.wait(lock, stop, [&] { return !waiting.empty(); }) && !stop.stop_requested()) {
      std::packaged_task<void()> task = std::move(waiting.front());
      waiting.pop_front();
      lock.unlock();
      task();
      // Destroys the task's captures while the mutex is free and before the job counts as
      // finished.
      task = {};
      lock.lock();
      --unfinished;
      changed.notify_all();
    }
  }

  bool repeatable = false;
  std::mutex mutex;
  std::condition_variable_any changed;
  std::deque<std::packaged_task<void()>> waiting;
  int unfinished = 0;
  std::vector<std::function<void()>> posted;
  std::vector<std::jthread> workers;  // Last, so that they stop before the rest goes.
};

Jobs::Jobs(bool repeatable) : queue_(std::make_unique<Queue>()) {
  queue_->repeatable = repeatable;
  for (int worker = 0; worker < kWorkerCount; ++worker) {
    queue_->workers.emplace_back(
        [queue = queue_.get()](const std::stop_token& stop) { queue->Work(stop); });
  }
}

Jobs::~Jobs() {
  // Running jobs may still post, so the queue must be whole until they have ended.
  queue_->workers.clear();
}

Job Jobs::Schedule(std::function<void()> work) {
  std::packaged_task<void()> task(std::move(work));
  Job job;
  job.state_ = std::make_shared<Job::State>(Job::State{task.get_future(), queue_->repeatable});

  const std::scoped_lock lock(queue_->mutex);
  queue_->waiting.push_back(std::move(task));
  ++queue_->unfinished;
  // Workers and RunPosted wait on the same condition, so waking just one thread could miss the
  // workers.
  queue_->changed.notify_all();
  return job;
}

void Jobs::PostToMainThread(std::function<void()> call) {
  const std::scoped_lock lock(queue_->mutex);
  queue_->posted.push_back(std::move(call));
}

void Jobs::RunPosted() {
  std::unique_lock lock(queue_->mutex);
  // Waiting for every job means that the calls taken below don't depend on how fast the workers
  // were.
  if (queue_->repeatable) queue_->changed.wait(lock, [&] { return queue_->unfinished == 0; });
  const std::vector<std::function<void()>> calls = std::exchange(queue_->posted, {});
  // A call may itself post or schedule, which locks this mutex again; what it posts waits for the
  // next run.
  lock.unlock();
  for (const auto& call : calls) Guarded(nullptr, call);
}

}  // namespace morvane
