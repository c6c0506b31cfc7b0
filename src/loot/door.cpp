/*
 * Moves doors through timed swings and handles lock picking. PickUpItem either shows the lock or
 * begins a move; OnFrame applies the motion, and a delayed OffAnimation flips isOpen and starts
 * what follows, such as seating the driver. Picking runs on a deadline that OnFrame watches, after
 * which it unlocks the door and uses it again. OpenDoor is the other way in, for pushes, and skips
 * the lock and the opening sound.
 */
#include "loot/door.h"

#include "core/effects/highlights.h"
#include "core/level_manager.h"
#include "core/referance_manager.h"
#include "core/tags.h"
#include "loot/lock_view.h"
#include "loot/steal_manager.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/scene/clock.h"
#include "platform/storage/preferences.h"
#include "services/events.h"
#include "story/tutorials/totorial_control.h"
#include "vehicles/player_car.h"

namespace morvane {
namespace {

constexpr float kMoveSeconds = 2;
constexpr float kCarDoorSeconds = 1;
constexpr float kPushedCarDoorSeconds = 0.5f;
constexpr Earshot kEarshot{.far = 50};

constexpr int kSellLootHint = 2;
constexpr int kUnlockHint = 5;
constexpr int kOpenTrunkHint = 11;
constexpr int kBoxInHandsHint = 77;

// The preference outlives the session, so this hint appears once and not again on later launches.
void HintOnFirstDoor() {
  if (Preferences::Get().Int("IsInstructionShown") != 0) return;
  Level().ShowInstruction(kSellLootHint);
  Preferences::Get().Set("IsInstructionShown", 1);
}

}  // namespace

// Reset has to come first, while the object still stands in its shut pose. The move of zero
// seconds then puts a door that is marked open straight into its open pose.
void Door::OnCreate() {
  isLocked = InitialyLocked;
  motion_.Reset(Owner(), AngleAxis(doorDiraction * swing, isCar ? kRight : kUp));
  motion_.Begin(isOpen, 0);
  motion_.Finish(Owner());
}

void Door::PickUpItem() {
  if (playDoorAnimation) return;
  if (isLocked) return ShowLock();
  // The order of the tests matters, because BeginGettingIn hides the controls. It may run only for
  // a shut driver's door that the car is not moving itself.
  if (getCarObject && !isOpen && !autoCloseEvent && !BeginGettingIn()) return;
  PlayOpeningSound();
  if (!isOpen && doorTyp == DoorType::HomeDoor) HintOnFirstDoor();
  BeginMove(doorTyp == DoorType::CarDoor ? kCarDoorSeconds : kMoveSeconds);
}

void Door::OpenDoor(bool open) {
  if (playDoorAnimation || isOpen == open) return;
  // A door pushed open while its lock is in view must leave that view first, or the picking would
  // go on. isLocked stays as it was.
  if (isLockInView_) EndOpenDoor();
  BeginMove(doorTyp == DoorType::CarDoor ? kPushedCarDoorSeconds : kMoveSeconds);
}

// A second call during a pick returns at once, so it cannot push the deadline back. Started at
// time 100 with an UnLockTime of 5, the pick ends at 105.
void Door::StartOpenDoor() {
  if (std::exchange(canStartUnlock, true)) return;
  Refs().OpenLockSound->Play();
  Owner().Child(0).Get<Animator>().SetBool("Open", true);
  StartUnlocktime = Clock::Get().Time() + UnLockTime;
  Level().isplayerOppningLock = true;
}

// Reached from the lock view, from a push and from a finished pick; once the view is closed,
// further calls do nothing. Clearing canStartUnlock drops the progress, so the next pick starts
// from zero.
void Door::EndOpenDoor() {
  if (!std::exchange(isLockInView_, false)) return;
  canStartUnlock = false;
  Refs().OpenLockSound->Stop();
  Owner().Child(0).Get<Animator>().SetBool("Open", false);
  CloseLockView(*Owner().FindInChildren<Camera>());
  Level().isplayerOppningLock = false;
  if (!Level().isTotorialAisRuuning) Level().hileInstrucetionpanel();
}

void Door::OnFrame() {
  if (playDoorAnimation) motion_.Apply(Owner());
  if (!canStartUnlock) return;
  const auto secondsLeft = static_cast<float>(StartUnlocktime - Clock::Get().Time());
  // With an UnLockTime of 5 and 2 seconds left, the progress shown is 1 - 2/5 = 0.6.
  if (secondsLeft > 0) return ShowLockProgress(1 - secondsLeft / UnLockTime);
  // The lock must be cleared before PickUpItem, which would otherwise show it again. EndOpenDoor
  // ends the pick, so this part runs once.
  isLocked = false;
  EndOpenDoor();
  Refs().btnClickSound->PlayOneShot(LoadSound("unlock"));
  PickUpItem();
}

void Door::OnTriggerEnter(Collider& other) {
  PushedBy(other.Owner());
}

void Door::OnCollisionEnter(const Collision& collision) {
  PushedBy(collision.object);
}

void Door::ShowLock() {
  isLockInView_ = true;
  Level().ShowInstruction(kUnlockHint);
  const Handle<Door> door = this;
  OpenLockView(
      *Owner().FindInChildren<Camera>(), [door] { door->StartOpenDoor(); },
      [door] { door->EndOpenDoor(); });
}

void Door::PlayOpeningSound() {
  const bool isOfCar = doorTyp == DoorType::CarDoor || doorTyp == DoorType::CarTrunk;
  if (isOfCar && !isOpen) Refs().carDoorOpenSound->Play();
  if (doorTyp != DoorType::HomeDoor) return;
  if (!selfAudio) {
    selfAudio = Owner().Add<AudioSource>(Refs().HomeDoorSound->clip);
    selfAudio->earshot = kEarshot;
  }
  selfAudio->Play();
}

// isOpen keeps its old value until OffAnimation, which is why the target is its opposite.
void Door::BeginMove(float seconds) {
  playDoorAnimation = true;
  motion_.Begin(!isOpen, seconds);
  CallLater("OffAnimation", seconds, [this] { OffAnimation(); });
}

// playDoorAnimation is cleared first because SeatPlayerOrShut calls OpenDoor, which ignores a
// moving door. isOpen is flipped next, since all the steps after it read the new state.
void Door::OffAnimation() {
  playDoorAnimation = false;
  isOpen = !isOpen;
  motion_.Finish(Owner());
  if (doorTyp == DoorType::CarDoor && !isOpen) Refs().carDoorCloseSound->Play();
  if (!isOpen) autoCloseEvent = false;
  if (isCar) StartRoutine(WatchTrunk());
  if (getCarObject && isOpen) SeatPlayerOrShut();
}

void Door::BeginSeatWait() {
  // The driver's door swings open and shut again meanwhile. Each wait lasts the whole time, not
  // only the first one.
  canSitPlayer = false;
  // A call left from an earlier wait would end this one too soon. With a maxTime of 3, waits begun
  // at 0 and at 2 seconds let the player sit at 5, not at 3.
  CancelCalls("canSitPlayer");
  CallLater("canSitPlayer", maxTime, [this] { canSitPlayer = true; });
}

bool Door::BeginGettingIn() {
  if (Loot().isShownItemPlaceEmpty && Loot().isPlayerHoldCarBox) {
    Level().ShowInstruction(kBoxInHandsHint);
    return false;
  }
  Level().ToggleUi(false);
  // Remembers that this door hid the controls, so that SeatPlayerOrShut brings them back once and
  // leaves them alone after other openings.
  hasHiddenControls_ = true;
  return true;
}

// Runs when the driver's door has opened. The door shuts again whether or not the player was
// seated; he is not if he stands 6 units or more away, is still in the seat wait, or the car is
// moving the door.
void Door::SeatPlayerOrShut() {
  constexpr float kReach = 6;
  OutlineDriverSeat();
  const bool isNear = glm::distance(Refs().FPSplayer->Position(), Owner().Position()) < kReach;
  if (isNear && canSitPlayer && !autoCloseEvent) getCarObject->Get<GetInTheCar>().PickUpItem();
  if (std::exchange(hasHiddenControls_, false)) Level().ToggleUi(true);
  OpenDoor(false);
}

// Acts on the second opening only. If isGameTutorialFinished is not set by then, later openings do
// not make up for it; if it is set, it is used up here.
void Door::OutlineDriverSeat() {
  constexpr int kOutlinedOpening = 2;
  if (++countDoorOpen != kOutlinedOpening) return;
  if (!std::exchange(Level().isGameTutorialFinished, false)) return;
  AnimateOutline::AddTo(*Refs().newCarok->Get<carAssories>().carSeat);
  AnimateOutline::RemoveFrom(Owner());
}

void Door::PushedBy(const Object& other) {
  if (other.HasTag(tags::kNpc) && doorTyp == DoorType::HomeDoor) OpenDoor(true);
}

// Starts after each finished move of the lid, opening or shutting. The state is read again after
// the wait, so a lid shut within those 10 seconds brings no hint.
Routine Door::WatchTrunk() {
  constexpr float kPatience = 10;
  constexpr float kNearby = 10;
  if (Level().isTotorialAisRuuning && Tutorial().step == TotorialControl::kLoadTv) {
    Tutorial().arrowInCarTrunk->SetActive(true);
  }
  if (isOpen)
    events::Send(Level().isTotorialAisRuuning ? "T_CarTrunk_Opened" : "GP_CarTrunk_Opened");
  co_await Seconds(kPatience);
  const bool isPlayerNear =
      glm::distance(Refs().FPSplayer->Position(), Owner().Position()) < kNearby;
  if (isOpen && isPlayerNear) Level().ShowInstruction(kOpenTrunkHint);
}

void OenDoorFROMInSide::PickUpItem() {
  Door& door = *Owner().FindInParents<Door>();
  // The exchange unlocks the door in either case, so its lock view never appears from this side. A
  // door that was locked and shut opens through OpenDoor; any other is used as from outside.
  if (!std::exchange(door.isLocked, false) || door.isOpen) return door.PickUpItem();
  door.OpenDoor(true);
}

}  // namespace morvane
