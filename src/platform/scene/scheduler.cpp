/*
 * Each RunDue makes the delayed calls that are due and then resumes routines, marking finished
 * entries instead of removing them. Both loops look at the ended mark again just before they run
 * an entry, so one may stop another that is still ahead in the same run. Entries are erased in
 * Sweep, which must not be called from inside a routine or a call.
 */
#include "platform/scene/scheduler.h"

#include <algorithm>

#include "platform/scene/clock.h"
#include "platform/scene/guard.h"
#include "platform/scene/object.h"

namespace morvane {

RoutineId Scheduler::Start(Component& owner, Routine routine) {
  // The id 0 returned here belongs to no routine, because counting starts at 1. The routine is
  // dropped without running a line.
  if (!owner.Owner().IsActiveInWorld()) return {};
  const RoutineId id{++startedCount_};
  routines_.push_back(std::make_unique<Running>(Running{id, owner, std::move(routine)}));
  // Runs up to the first wait at once. The frame noted there keeps RunDue from resuming it again
  // in this frame.
  Resume(*routines_.back());
  return id;
}

void Scheduler::Stop(RoutineId id) {
  for (const auto& running : routines_) running->ended |= running->id == id;
}

void Scheduler::StopAll(const Component& owner) {
  for (const auto& running : routines_) running->ended |= running->owner.OrNull() == &owner;
}

void Scheduler::StopInactive() {
  for (const auto& running : routines_) {
    running->ended |= !running->owner || !running->owner->Owner().IsActiveInWorld();
  }
}

bool Scheduler::IsRunning(RoutineId id) const {
  return std::ranges::any_of(routines_, [id](const auto& running) {
    return running->id == id && !running->ended && running->owner;
  });
}

void Scheduler::Call(Component& owner, std::string_view name, float delay,
                     std::optional<float> interval, std::function<void()> call) {
  calls_.push_back({.address = &owner,
                    .owner = owner,
                    .name = std::string(name),
                    .due = Clock::Get().Time() + delay,
                    .interval = interval,
                    .call = std::move(call)});
}

void Scheduler::Cancel(const Component& owner, std::optional<std::string_view> name) {
  for (Pending& pending : calls_) {
    pending.ended |= pending.address == &owner && pending.owner.OrNull() == &owner &&
                     (!name || pending.name == *name);
  }
}

bool Scheduler::IsPending(const Component& owner, std::string_view name) const {
  return std::ranges::any_of(calls_, [&](const Pending& pending) {
    return !pending.ended && pending.address == &owner && pending.owner.OrNull() == &owner &&
           pending.name == name;
  });
}

void Scheduler::RunDue() {
  MakeDueCalls();
  // Routines started during the run are left for the next one. The loop goes by index because
  // adding may reallocate the vector.
  const std::size_t count = routines_.size();
  for (std::size_t index = 0; index < count; ++index) ResumeIfReady(*routines_[index]);
}

void Scheduler::Sweep() {
  std::erase_if(calls_, [](const Pending& pending) { return pending.ended || !pending.owner; });
  std::erase_if(routines_, [](const auto& running) { return running->ended || !running->owner; });
}

void Scheduler::MakeDueCalls() {
  const Clock& clock = Clock::Get();
  // Gathered before any is made, so that a call added meanwhile waits for the next run. The
  // pointers stay valid because adding at the end of a deque moves no element.
  std::vector<Pending*> due;
  for (Pending& pending : calls_) {
    if (HasCome(pending.due, clock.Time())) due.push_back(&pending);
  }
  // A long frame must not reorder them.
  std::ranges::stable_sort(due, {}, &Pending::due);

  for (Pending* pending : due) {
    if (pending->ended || !pending->owner) continue;
    // Set before the call, so that a single call no longer counts as pending while it runs.
    pending->ended = !pending->interval;
    // Counts from the due time, so lateness does not add up: due at 2.0 with interval 0.5 and made
    // at 2.1, it is next due at 2.5. After a long frame the missed calls are made up one per run.
    if (pending->interval) pending->due += *pending->interval;
    Guarded(pending->owner.OrNull(), pending->call);
  }
}

void Scheduler::ResumeIfReady(Running& running) {
  if (running.ended || !running.owner || running.lastFrame == Clock::Get().Frame()) return;
  try {
    if (!running.routine.IsWaitOver()) return;
  } catch (...) {
    // Left alive, the routine would test the same throwing condition again in the next run.
    running.ended = true;
    ReportCurrentError(running.owner.OrNull());
    return;
  }
  Resume(running);
}

void Scheduler::Resume(Running& running) {
  running.lastFrame = Clock::Get().Frame();
  Guarded(running.owner.OrNull(), [&] { running.routine.Resume(); });
  // A routine that threw is done too, as it then stands at its final suspension.
  running.ended |= running.routine.IsDone();
}

}  // namespace morvane
