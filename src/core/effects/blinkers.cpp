/*
 * Shows and hides objects and sprites on timers. BlinkFoots and HideSelf use routines, which end
 * when the component is disabled; Bilck uses delayed calls, because it hides the very object it
 * sits on and must still wake it.
 */
#include "core/effects/blinkers.h"

#include "platform/render/sprite_renderer.h"
#include "platform/scene/clock.h"
#include "platform/scene/object.h"

namespace morvane {
namespace {

constexpr float kChaseStep = 0.2f;
constexpr float kBlinkSeconds = 0.5f;
constexpr std::string_view kBlinkCall = "Switch";

}  // namespace

void BlinkFoots::OnEnable() {
  StartRoutine(effect != 0 ? Chase() : BlinkSprite());
}

Routine BlinkFoots::Chase() {
  const Object& trail = Owner();
  for (;;) {
    const int count = trail.ChildCount();
    for (int step = 0; step < count; ++step) {
      // With 4 children, step 3 is the first past the half. The flag is shared, so neither later
      // passes nor the second chase start another.
      if (step > count / 2 && !std::exchange(otherisRing, true)) StartRoutine(Chase());
      // Shows the child hidden a step earlier and hides the next: step 2 shows child 1 and hides
      // child 2.
      trail.Child(step == 0 ? 0 : step - 1).SetActive(true);
      trail.Child(step == 0 ? count - 1 : step).SetActive(false);
      co_await Seconds(kChaseStep);
    }
    // Also keeps a trail without children from looping without ever yielding.
    co_await Seconds(kChaseStep);
  }
}

Routine BlinkFoots::BlinkSprite() {
  const Object* parent = Owner().Parent();
  // Under a parent with a BlinkFoots, starts half a phase late, 0.1 s at the default time.
  if (parent && parent->Find<BlinkFoots>()) co_await Seconds(time / 2);
  for (bool isShown = true;; isShown = !isShown) {
    Owner().Get<SpriteRenderer>().SetEnabled(isShown);
    co_await Seconds(time);
  }
}

void Bilck::OnEnable() {
  CancelCalls(kBlinkCall);
  CallLater(kBlinkCall, kBlinkSeconds, [this] { Switch(false); });
}

void Bilck::OnDisable() {
  CancelCalls(kBlinkCall);
  // Unlike per-frame work, a delayed call also reaches a hidden object.
  if (isSwitching_) CallLater(kBlinkCall, kBlinkSeconds, [this] { Switch(true); });
}

// The flag tells OnDisable that the blink itself hid the object, so it books the return. Hidden by
// other means, the object gets no such call and the blinking ends.
void Bilck::Switch(bool isShown) {
  isSwitching_ = true;
  Owner().SetActive(isShown);
  isSwitching_ = false;
}

Routine HideSelf::HideLater() {
  co_await Seconds(waitingTimeToHide);
  Owner().SetActive(false);
}

void Projectile::OnFrame() {
  timer -= Clock::Get().Delta();
  if (timer <= 0) Owner().Destroy();
}

}  // namespace morvane
