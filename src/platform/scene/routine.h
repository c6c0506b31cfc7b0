#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace morvane {

/// What a routine is waiting for. Every wait lasts at least until the next frame.
struct Wait {
  double gameTime = 0;
  double realTime = 0;
  std::function<bool()> condition;
};

/// `co_await NextFrame();` goes on at any time scale.
Wait NextFrame();
/// Counts game time, which stands still at time scale 0.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
/// Tests once a frame, from the next frame on.
Wait Until(std::function<bool()> condition);

/// Names a started routine, to stop it by. The default value names none.
enum class RoutineId : std::uint64_t {};

/// A function that spreads over frames, started with Component::StartRoutine:
///
///     Routine HideSelf::HideLater() {
///       co_await Seconds(waitingTimeToHide);
///       Owner().SetActive(false);
///     }
///
/// It may `co_await` a Wait, or another Routine, which then runs as a part of it. Take parameters
/// by value, and never make a capturing lambda a routine: neither outlives the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always await_transform(Wait next) {
      wait = std::move(next);
      return {};
    }
    auto await_transform(Routine part);

    Wait wait;
    /// The routine that this one is waiting for, if any.
    Routine* inner = nullptr;
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  bool IsDone() const { return frame_.done(); }
  bool IsWaitOver() const;
  /// Runs up to the next wait. Throws what the routine let escape.
  void Resume();

 private:
  explicit Routine(Frame frame) : frame_(frame) {}

  void Step();
  void RethrowError() const;

  Frame frame_;
};

inline auto Routine::promise_type::await_transform(Routine part) {
  struct RunPart {
    Routine part;

    bool await_ready() {
      part.Step();
      return part.IsDone();
    }
    void await_suspend(Frame outer) { outer.promise().inner = &part; }
    void await_resume() const { part.RethrowError(); }
  };
  return RunPart{std::move(part)};
}

}  // namespace morvane
