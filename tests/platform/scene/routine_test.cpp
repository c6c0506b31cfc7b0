/*
 * Checks routines, delayed calls and background jobs against the engine's clock. Ticker components
 * count the rounds of an endless routine, so a count tells how often a wait has ended. The tests
 * run frames or seconds and then compare the counts.
 */
#include "platform/log.h"
#include "platform/scene/jobs.h"
#include "support/engine_test.h"

namespace morvane {
namespace {

class Ticker : public Component {
 public:
  // The wait function is taken by value, so it lives in the coroutine and outlasts the caller's
  // temporary. Counting comes before waiting, which makes the count 1 as soon as the routine
  // starts.
  Routine Tick(std::function<Wait()> wait) {
    for (;;) {
      ++ticks;
      co_await wait();
    }
  }
  RoutineId StartTicking() {
    return StartRoutine(Tick([] { return Seconds(1); }));
  }

  int ticks = 0;
};

class Routines : public EngineTest {
 protected:
  Ticker& NewTicker() { return Create().Add<Ticker>(); }
};

TEST_F(Routines, TheFirstStepRunsAtOnceAndAWaitLastsAtLeastAFrame) {
  Ticker& ticker = NewTicker();
  // Starts the routine from inside a frame. A wait of zero seconds must not end in that same
  // frame, so the count is 1 after it and 4 after three more.
  ticker.CallLater("begin", 0,
                   [&] { ticker.StartRoutine(ticker.Tick([] { return Seconds(0); })); });
  RunFrames();
  EXPECT_EQ(ticker.ticks, 1);
  RunFrames(3);
  EXPECT_EQ(ticker.ticks, 4);
}

TEST_F(Routines, WhatEndsRoutinesAndWhatEndsDelayedCalls) {
  struct Case {
    const char* name;
    std::function<void(Ticker&)> act;
    bool routineGoesOn;
    bool callIsMade;
  };
  // Off and on again with no frame in between still ends the routines, though the object looks
  // unchanged afterwards.
  const auto blink = [](Ticker& ticker) {
    ticker.Owner().SetActive(false);
    ticker.Owner().SetActive(true);
  };
  const Case cases[] = {
      {"disabled", [](Ticker& ticker) { ticker.SetEnabled(false); }, true, true},
      {"deactivated", [](Ticker& ticker) { ticker.Owner().SetActive(false); }, false, true},
      {"deactivated for an instant", blink, false, true},
      {"destroyed", [](Ticker& ticker) { ticker.Destroy(); }, false, false},
      {"stopped", [](Ticker& ticker) { ticker.StopAllRoutines(); }, false, true},
      {"cancelled", [](Ticker& ticker) { ticker.CancelCalls("ring"); }, true, false},
      {"other name cancelled", [](Ticker& ticker) { ticker.CancelCalls("knock"); }, true, true},
  };
  // Answers for the routines of the others, as a destroyed ticker can no longer be asked.
  const Ticker& witness = NewTicker();
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Ticker& ticker = NewTicker();
    const RoutineId routine = ticker.StartTicking();
    int rings = 0;
    // Both delays fall within the second that is run below, so either both calls ring or neither
    // does. The calls refer to a local of this round and have to be over before it ends.
    for (const float delay : {0.5f, 1.0f}) ticker.CallLater("ring", delay, [&] { ++rings; });

    test.act(ticker);
    RunSeconds(1);
    EXPECT_EQ(witness.IsRoutineRunning(routine), test.routineGoesOn);
    EXPECT_EQ(rings, test.callIsMade ? 2 : 0);
  }
}

TEST_F(Routines, AtTimeScaleZeroOnlyFramesAndRealTimeGoOn) {
  Ticker& scaled = NewTicker();
  Ticker& real = NewTicker();
  Ticker& framed = NewTicker();
  Ticker& repeated = NewTicker();
  scaled.StartTicking();
  real.StartRoutine(real.Tick([] { return RealSeconds(1); }));
  framed.StartRoutine(framed.Tick(NextFrame));
  repeated.CallRepeatedly("tick", 0.5f, 0.25f, [&] { ++repeated.ticks; });

  Clock::Get().SetScale(0);
  RunSeconds(2);
  EXPECT_EQ(scaled.ticks, 1);
  EXPECT_EQ(repeated.ticks, 0);
  // One tick at the start and one for each of the two real seconds.
  EXPECT_EQ(real.ticks, 3);
  // One tick at the start and one for each of 120 frames, at 60 frames a second.
  EXPECT_EQ(framed.ticks, 121);

  Clock::Get().SetScale(1);
  RunSeconds(1);
  EXPECT_EQ(scaled.ticks, 2);
  // The first call comes at 0.5 seconds, the next at 0.75 and 1.0.
  EXPECT_EQ(repeated.ticks, 3);
}

TEST_F(Routines, ARoutineMayAwaitAnotherHideItsOwnObjectOrFail) {
  struct Nested : Component {
    Routine Outer(bool fail) {
      co_await Inner(fail);
      // Hiding the object ends the routine at its next wait, not on the spot, so the line below
      // still runs.
      Owner().SetActive(false);
      trail += "hidden ";
      co_await NextFrame();
      trail += "never ";
    }
    Routine Inner(bool fail) {
      co_await Seconds(0.5f);
      // Passes through the awaiting Outer, which ends there with an empty trail, and is then
      // logged as uncaught.
      if (fail) throw std::runtime_error("jammed");
      trail += "inner ";
    }
    std::string trail;
  };
  Nested& sound = Create().Add<Nested>();
  Nested& failing = Create().Add<Nested>();
  sound.StartRoutine(sound.Outer(false));
  failing.StartRoutine(failing.Outer(true));
  RunSeconds(1);
  EXPECT_EQ(sound.trail, "inner hidden ");
  EXPECT_EQ(failing.trail, "");
  EXPECT_THAT(TakeUncaughtErrors(), testing::ElementsAre(testing::HasSubstr("jammed")));
}

TEST_F(Routines, JobsHandBackTheirResultsAndErrorsOnTheMainThread) {
  int result = 0;
  Jobs& jobs = Jobs::Get();
  jobs.Schedule([&] { jobs.PostToMainThread([&] { result = 42; }); }).Complete();
  // The job is done, but what it posted waits for a frame of the main thread.
  EXPECT_EQ(result, 0);
  RunFrames();
  EXPECT_EQ(result, 42);
  // An error thrown in a job reaches whoever completes it, with its type kept.
  EXPECT_THROW(jobs.Schedule([] { throw std::range_error(""); }).Complete(), std::range_error);
}

}  // namespace
}  // namespace morvane
