/*
 * Builds waits and moves a coroutine from one to the next. Resume does not test the wait itself,
 * so whoever drives a routine asks IsWaitOver first. Both go down the chain of inner routines to
 * the innermost.
 */
#include "platform/scene/routine.h"

#include "platform/scene/clock.h"

namespace morvane {

Wait NextFrame() {
  return {};
}

Wait Seconds(float seconds) {
  return {.gameTime = Clock::Get().Time() + seconds};
}

Wait RealSeconds(float seconds) {
  return {.realTime = Clock::Get().RealTime() + seconds};
}

Wait Until(std::function<bool()> condition) {
  return {.condition = std::move(condition)};
}

bool Routine::IsWaitOver() const {
  const promise_type& promise = frame_.promise();
  if (promise.inner) return promise.inner->IsWaitOver();
  const Clock& clock = Clock::Get();
  const Wait& wait = promise.wait;
  return HasCome(wait.gameTime, clock.Time()) && HasCome(wait.realTime, clock.RealTime()) &&
         (!wait.condition || wait.condition());
}

void Routine::Resume() {
  Step();
  RethrowError();
}

void Routine::Step() {
  // The inner routine lives in the outer's frame, so the pointer is cleared before the outer goes
  // on. The outer does so in the same call, and there rethrows what the inner let escape.
  if (Routine*& inner = frame_.promise().inner) {
    inner->Step();
    if (!inner->IsDone()) return;
    inner = nullptr;
  }
  frame_.resume();
}

void Routine::RethrowError() const {
  if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
}

}  // namespace morvane
