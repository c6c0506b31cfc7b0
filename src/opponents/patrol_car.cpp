/*
 * Drives a police car that rests at its first patrol point and circles its loop while someone is
 * suspect. Each frame it judges a player in view, and then either goes on round the loop or calms
 * down and rolls home to its post. Touching a player on foot starts a capture, whose pending "Hit"
 * call freezes the frame work until Hit() decides between death and release. A player in a car is
 * instead counted as ramming it, which brings suspicion and in the end game over.
 */
#include "opponents/patrol_car.h"

#include "core/level_manager.h"
#include "core/referance_manager.h"
#include "core/tags.h"
#include "opponents/player_access.h"
#include "opponents/sensing_jobs.h"
#include "platform/animation/animator.h"
#include "platform/kits/first_person/first_person_player.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "services/events.h"

namespace morvane {
namespace {

constexpr std::string_view kHitCall = "Hit";

}  // namespace

void Wondring_Police::PlayerInview() {
  isPlayerInVew = true;
  Level().WarnOfPolice();
}

bool Wondring_Police::IsSuspicious() const {
  return isPlayerDoneSuspecious || Level().isPlayerDoneSuspecious;
}

void Wondring_Police::OnFrame() {
  constexpr float kNearEnough = 2.5f;
  // A pending "Hit" call is the mark of a capture in progress. The car must neither judge nor
  // drive until it has run.
  if (IsCallPending(kHitCall) || IsStalled()) return;
  JudgePlayer();
  if (IsSuspicious()) {
    nav->isStopped = false;
    if (IsWithin(kNearEnough)) HeadForNextPoint();
    return;
  }
  state = PoliceState::Wondring;
  ManageSpeed();
  constexpr bool kRunsHimDown = false;
  DriveWithCare(kRunsHimDown);
  // Wherever the alarm has left it, it goes on round to its post, out of the traffic's way.
  const bool isBoundForPost = nav->Destination() == PatrolPoint(0);
  // At the post this stops asking for the next point, so the car stays there. Anywhere else it
  // moves on point by point until the loop brings it back to point 0.
  if (!isBoundForPost && IsWithin(kNearEnough)) HeadForNextPoint();
}

// Without a suspect the dispatch cars' rules come to this, which it then keeps for its round.
void Wondring_Police::ManageSpeed() {
  constexpr float kSpeed = 20;
  constexpr float kAcceleration = 100;
  nav->speed = kSpeed;
  nav->acceleration = kAcceleration;
}

void Wondring_Police::JudgePlayer() {
  if (!isPlayerInVew) {
    // Out of view, its own suspicion lasts just as long as the player is in attack range. The
    // level's flag is left alone, so IsSuspicious() may still hold.
    isPlayerDoneSuspecious &= isPlayerInattackRange;
    return;
  }
  isPlayerDoingSuspecious test{.isPlayerInVew = true};
  test.ReadLevel();
  test.Execute();
  if (test.sawAct) BecomeAggressive();
}

void Wondring_Police::BecomeAggressive() {
  state = PoliceState::Agressive;
  isPlayerDoneSuspecious = true;
  Level().isPlayerDoneSuspecious = true;
  nav->rules.areas = kAllAreas;
  // HeadForNextPoint() counts from here to close the walkable ground again. While the player is
  // seen acting, every frame moves the mark along, so the count starts at the last such sight.
  lastWondringPoint = destPoint;
}

// Needs at least one patrol point, since the count is a divisor. With 6 points and an alarm at
// destPoint 2, the car is sent to 2, then to 3; destPoint is then 4, which is (2 + 2) % 6, and
// walkable ground is closed. Setting out for the post opens all areas, whatever the count says.
void Wondring_Police::HeadForNextPoint() {
  constexpr int kPointsToRegainRoad = 2;
  const bool isPost = destPoint == 0;
  nav->SetDestination(PatrolPoint(destPoint));
  destPoint = (destPoint + 1) % PatrolPointCount();
  if (isPost) {
    nav->rules.areas = kAllAreas;
  } else if (destPoint == (lastWondringPoint + kPointsToRegainRoad) % PatrolPointCount()) {
    nav->rules.areas = kAllAreas & ~MaskOf(kWalkableArea);
  }
}

// Takes hold of a player on foot, outdoors and alive. The verdict is left to Hit() four seconds
// later, and until then the pending call refuses a second capture.
void Wondring_Police::OnTriggerEnter(Collider& other) {
  constexpr float kSecondsOfScrutiny = 4;
  const LevelManager& level = Level();
  if (!other.Owner().HasTag(tags::kNpcDetection) || IsCallPending(kHitCall)) return;
  if (level.isPlayerInCar || level.isplayerInHouse || !level.isPlayerAlive) return;
  StopDead();
  SeizePlayer();
  Object& thief = *Refs().TheifForCarHit;
  ShowInPlayersPlace(thief);
  TurnTowards(thief, Owner().Position());
  camera->Owner().SetActive(true);
  CallLater(kHitCall, kSecondsOfScrutiny, [this] { Hit(); });
}

void Wondring_Police::OnCollisionEnter(const Collision& collision) {
  if (!collision.object.HasTag(tags::kPlayer)) return;
  if (!Level().isPlayerInCar) {
    if (IsSuspicious()) Refs().TheifForCarHit->Get<Animator>().SetTrigger("Hit");
    return;
  }
  // A knock that CountRam() does not accept changes nothing, neither suspicion nor the wreck test.
  if (!CountRam()) return;
  BecomeAggressive();
  if (IsWrecked()) Level().ShowGameOverPannel();
}

void Wondring_Police::Hit() {
  constexpr float kUnderItsWheels = 1;
  // Another capture may have opened the bribe panel meanwhile.
  if (Level().isPaused) return CallLater(kHitCall, 1, [this] { Hit(); });
  if (IsSuspicious() || DistanceBetween(Owner(), *Refs().FPSplayer) < kUnderItsWheels) {
    events::Send("GameOver_PoliceHit_ByCar");
    Refs().TheifForCarHit->Get<Animator>().SetTrigger("Hit");
    return HurtPlayer(FirstPersonPlayer::kFullHitPoints);
  }
  // Nobody suspects him and he is not under the car, so the capture is undone: camera, figure and
  // HUD go back.
  camera->Owner().SetActive(false);
  Refs().TheifForCarHit->SetActive(false);
  Level().ToggleUi(true);
}

}  // namespace morvane
