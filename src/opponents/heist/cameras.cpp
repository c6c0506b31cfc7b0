/*
 * Turns being seen by a camera into a police call, and lets the infrared gun's beam crash a
 * camera. A WatchingLens sets one deadline on entry and another on exit, and its OnFrame acts once
 * the one that applies has passed; subclasses supply the Report. PlayLazerGun switches its trigger
 * on while the button is held, and a DestroyCCtvCam that stays touched for long enough runs
 * CrashCam, which the power box calls too.
 */
#include "opponents/heist/cameras.h"

#include "core/level_manager.h"
#include "core/tags.h"
#include "opponents/player_access.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/scene/clock.h"
#include "services/events.h"

namespace morvane {
namespace {

constexpr int kHoldGunHint = 45;
constexpr int kMoveCloserHint = 91;

constexpr int kSupermarketAlarmSeconds = 100;
constexpr int kBankAlarmSeconds = 50;
constexpr int kGarageAlarmSeconds = 120;

}  // namespace

void WatchingLens::OnFrame() {
  const double now = Clock::Get().Time();
  // Setting the deadline to infinity makes this a single report per entry. With a patience of 3,
  // an entry at second 10 reports in the first frame after 13; leaving at 12 prevents it, and the
  // lens calms down after 17.
  if (isPlayerInCameraRange && enterTime < now) {
    enterTime = kInfinity;
    Tint(onColor);
    Report(PlayerOrHisCar().Position());
  } else if (!isPlayerInCameraRange && exitTime < now) {
    Tint(offColor);
    CalmDown();
  }
}

void WatchingLens::OnTriggerEnter(Collider& other) {
  if (!IsPlayer(other)) return;
  isPlayerInCameraRange = true;
  enterTime = Clock::Get().Time() + patience_;
  SetSweeping(false);
}

void WatchingLens::OnTriggerExit(Collider& other) {
  constexpr float kCalmingSeconds = 5;
  if (!IsPlayer(other)) return;
  isPlayerInCameraRange = false;
  exitTime = Clock::Get().Time() + kCalmingSeconds;
  SetSweeping(true);
}

void WatchingLens::Tint(Color color) {
  Owner().Get<Renderer>().OwnMaterial().color = color;
}

void WatchingLens::SetSweeping(bool isSweeping) {
  Owner().Parent()->Get<Animator>().SetEnabled(isSweeping);
}

void CaAiSuperMarkeet::Report(Vec3 position) {
  Level().SendPoliceCallForMarkeet(position, kSupermarketAlarmSeconds);
}

void BankCameras::Report(Vec3 position) {
  Level().CallPoilceForBank(position, kBankAlarmSeconds);
  Level().callInformBankGurd(position);
  // CalmDown resets the flag, so a player who slips back into view before the lens has calmed is
  // reported again, but without a second event.
  if (!std::exchange(sentEvent, true)) events::Send("GP_Bank_Camera_Alarmed");
}

void CctvCamera::OnTriggerEnter(Collider& other) {
  if (!IsPlayer(other) || !Level().isPlayerOpeningGarageLock) return;
  Level().SendPoliceCallForMarkeet(Owner().Position(), kGarageAlarmSeconds);
  Level().isPlayerSuspectForGarage = true;
}

void DestroyCCtvCam::OnTriggerEnter(Collider& /*other*/) {
  currentTime = Clock::Get().Time() + timeToDestroy;
  Level().ShowInstruction(kHoldGunHint);
}

void DestroyCCtvCam::OnTriggerStay(Collider& /*other*/) {
  if (Clock::Get().Time() > currentTime) CrashCam();
}

void DestroyCCtvCam::CrashCam() {
  constexpr float kSparkSeconds = 1;
  constexpr float kDroop = 70;
  // The beam and the cut wires can both ask for this, and OnTriggerStay keeps asking; only the
  // first call counts.
  if (std::exchange(isCamCrashed, true)) return;
  Object& camera = Owner();
  // A running Animator would write its sweep over the droop set next.
  camera.Get<Animator>().SetEnabled(false);
  camera.SetEuler({kDroop, camera.Euler().y, 0});
  camera.Get<AudioSource>().Play();
  camera.Child(0).SetActive(false);
  camera.Child(1).Get<ParticleSystem>().Play();
  // The lens was deactivated just above, so inactive children must be included, or its field of
  // view would keep its collider.
  for (Collider* collider : camera.AllInChildren<Collider>(Inactive::Include)) collider->Destroy();
  CallLater("HideSparks", kSparkSeconds, [this] {
    Owner().Child(1).SetActive(false);
    SetEnabled(false);
  });
}

void PlayLazerGun::OnEnable() {
  FireBtn->SetActive(false);
  lazerFireBtn->SetActive(true);
  onUnPress();
}

void PlayLazerGun::OnDisable() {
  if (FireBtn) FireBtn->SetActive(true);
  if (lazerFireBtn) lazerFireBtn->SetActive(false);
}

void PlayLazerGun::onPress() {
  if (!Level().isIRGunUseCorrect) Level().ShowInstruction(kMoveCloserHint);
  canMakeLazerVisibal = true;
  // Grow runs only while the flag is set, so the flag comes first. The line needs 1500 / 250 = 6
  // steps, while the trigger is on at once.
  StartRoutine(Grow());
  Owner().Get<Collider>().SetEnabled(true);
  Owner().Get<LineRenderer>().SetEnabled(true);
  Owner().Get<AudioSource>().Play();
}

void PlayLazerGun::onUnPress() {
  canMakeLazerVisibal = false;
  Length() = 0;
  Owner().Get<Collider>().SetEnabled(false);
  Owner().Get<LineRenderer>().SetEnabled(false);
  Owner().Get<AudioSource>().Stop();
}

Routine PlayLazerGun::Grow() {
  constexpr float kStep = 250;
  constexpr float kStepSeconds = 0.01f;
  while (canMakeLazerVisibal && Length() < kFullLength) {
    Length() += kStep;
    co_await Seconds(kStepSeconds);
  }
}

float& PlayLazerGun::Length() {
  return Owner().Get<LineRenderer>().points.back().z;
}

}  // namespace morvane
