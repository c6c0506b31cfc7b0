/*
 * Passes a component's requests on to the World, which handles enabling and destruction, and to
 * the Scheduler, which keeps routines and delayed calls under the component that asked for them.
 */
#include "platform/scene/component.h"

#include "platform/scene/scheduler.h"
#include "platform/scene/world.h"

namespace morvane {

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before the component has an owner, only the flag is set.
  if (owner_) World::Get().Refresh(*this);
}

// Only puts the component on a list, so it stays usable for the rest of the hook that calls this.
void Component::Destroy() {
  World::Get().doomedComponents_.push_back(this);
}

RoutineId Component::StartRoutine(Routine routine) {
  return Scheduler::Get().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId routine) {
  Scheduler::Get().Stop(routine);
}

void Component::StopAllRoutines() {
  Scheduler::Get().StopAll(*this);
}

bool Component::IsRoutineRunning(RoutineId routine) const {
  return Scheduler::Get().IsRunning(routine);
}

void Component::CallLater(std::string_view name, float delay, std::function<void()> call) {
  // No interval means that the call is made once.
  Scheduler::Get().Call(*this, name, delay, std::nullopt, std::move(call));
}

void Component::CallRepeatedly(std::string_view name, float delay, float interval,
                               std::function<void()> call) {
  Scheduler::Get().Call(*this, name, delay, interval, std::move(call));
}

void Component::CancelCalls(std::string_view name) {
  Scheduler::Get().Cancel(*this, name);
}

void Component::CancelAllCalls() {
  // No name stands for all names, where CancelCalls picks one.
  Scheduler::Get().Cancel(*this, std::nullopt);
}

bool Component::IsCallPending(std::string_view name) const {
  return Scheduler::Get().IsPending(*this, name);
}

}  // namespace morvane
