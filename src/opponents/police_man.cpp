/*
 * Runs the house officer through his states and stages an arrest on foot. Range and sight reports
 * enter states through Enter, and a frame tick renews the walking goal once a second and ends a
 * chase when the player leaves the house. An arrest hands over to ShowArrestBy, which puts the
 * thief figure in the player's place, moves the two apart, turns them face to face and gives the
 * camera its captor. The camera then works out its place again after each frame.
 */
#include "opponents/police_man.h"

#include <algorithm>
#include <array>

#include "core/layers.h"
#include "core/level_manager.h"
#include "core/referance_manager.h"
#include "core/tags.h"
#include "opponents/person.h"
#include "opponents/player_access.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/clock.h"
#include "platform/scene/world.h"
#include "services/events.h"

namespace morvane {

using enum CharactorStates;

void PoliceMan::OnEnable() {
  isPlayerInRange = false;
  isPlayerInViewRange = false;
  pistol->SetActive(false);
  Owner().Child(0).Get<Collider>().SetEnabled(true);
  nav->SetEnabled(true);
  anim->SetEnabled(true);
  // Set directly, because Enter refuses to leave Attacking: an officer who is enabled again after
  // an arrest would otherwise stay in it. The agent and the range sensor are switched on above for
  // the same reason, as Arrest and OnFrame may have left them off.
  currentState = Idel;
  Enter(LookUp);
}

void PoliceMan::PlayerInRange() {
  isPlayerInRange = true;
  Enter(Chaseing);
}

void PoliceMan::PlayerOutFromRange() {
  isPlayerInRange = false;
  // While he sees the player, losing him by ear alone does not send him back to the search.
  if (!isPlayerInViewRange) Enter(LookUp);
}

void PoliceMan::SightChanged(bool isSeen) {
  isSeen ? PlayerInViewRange() : PlayerOutFromViewRange();
}

void PoliceMan::PlayerInViewRange() {
  Enter(Attacking);
  // Read back after Enter, which turns an arrest down while the player is dead, in a car or the
  // game is paused. The flag therefore records an arrest under way, not mere sight.
  isPlayerInViewRange = currentState == Attacking;
}

void PoliceMan::PlayerOutFromViewRange() {
  isPlayerInViewRange = false;
  if (!isPlayerInRange) Enter(LookUp);
}

void PoliceMan::OnTriggerEnter(Collider& other) {
  if (IsPlayer(other)) Enter(Attacking);
}

// An arrest lasts until he is called off.
void PoliceMan::Enter(CharactorStates state) {
  const LevelManager& level = Level();
  const bool canArrest = level.isPlayerAlive && !level.isPlayerInCar && !level.isPaused;
  // Attacking has no way out here, so late range or sight reports cannot restart the walk or stage
  // the arrest twice.
  if (currentState == Attacking || (state == Attacking && !canArrest)) return;
  currentState = state;

  const bool isWalk = state == Chaseing || state == LookUp;
  nav->isStopped = !isWalk;
  nav->speed = state == Chaseing ? ChaseingSpeed : walkingSpeed;
  // Matches the steps to the ground covered: a speed of 5 with an offset speed of 2.5 plays the
  // walk at double pace. Other states play at 1.
  anim->speed = isWalk ? nav->speed / animationOffsetSpeed : 1;
  anim->SetBool("isWalk", isWalk);
  if (state == Attacking) Arrest();
}

void PoliceMan::OnFrame() {
  const LevelManager& level = Level();
  if (level.isPaused || level.isPlayerNearPawnShop) return;
  if (HasCome(time, Clock::Get().Time())) {
    time = Clock::Get().Time() + 1;
    UpdateDestination();
  }
  // A chase ends once the player is out of the house, and the sensor goes off with it. It comes
  // back on when he is in a house again and the officer is idle. An officer in LookUp is left to
  // finish his walk.
  Collider& range = Owner().Child(0).Get<Collider>();
  if (level.isplayerInHouse && currentState == Idel) range.SetEnabled(true);
  if (!level.isplayerInHouse && currentState == Chaseing) {
    range.SetEnabled(false);
    Enter(Idel);
  }
}

void PoliceMan::UpdateDestination() {
  constexpr float kNearEnough = 4;
  if (currentState == Chaseing) nav->SetDestination(PlayerFeet());
  if (currentState != LookUp) return;
  // Arriving within 4 of the spot counts, since the exact point may be taken or out of reach.
  if (glm::distance(Owner().Position(), lookUpPos) <= kNearEnough) return Enter(Idel);
  nav->SetDestination(lookUpPos);
}

void PoliceMan::Arrest() {
  constexpr float kSecondsToBribe = 5;
  // The agent must let go of the body before ShowArrestBy sets its position by hand.
  nav->SetEnabled(false);
  pistol->SetActive(true);
  anim->SetBool("isAttack", true);
  ShowArrestBy(Owner());
  // The delay leaves the arrest on show before the bribe panel. OnDisable cancels the call, so an
  // officer who is removed in time brings up no panel.
  CallLater("ShowGameOver", kSecondsToBribe, [] { Level().ShowPoliceBribePanel(); });
}

namespace {

/// Low enough that seats and low tables stand in the way: nobody is put inside one.
constexpr float kKneeHeight = 0.3f;
/// The officer holds the thief at gunpoint from here: near enough to be one shot, far enough that
/// his outstretched hand stays out of the thief's face.
constexpr float kGunpointDistance = 1.6f;
/// Nobody else stands nearer the thief than this, or a body would show inside his.
constexpr float kBodyRoom = 0.75f;

float RoomFrom(Vec3 feet, Vec3 way, float wanted, const Object& officer) {
  constexpr float kGirth = 0.25f;
  const QueryFilter walls{.layers = layers::kScenery, .ignore = &officer};
  const auto wall = Physics::Get().Raycast({feet + kUp * kKneeHeight, way}, wanted + kGirth, walls);
  return wall ? std::max(wall->distance - kGirth, 0.0f) : wanted;
}

bool HasRoom(Vec3 spot, const Object& officer) {
  for (const Mortal* person : World::Get().All<Mortal>()) {
    const Object& body = person->Owner();
    // The officer is skipped because he is moved afterwards; the dead and the inactive do not take
    // up room.
    if (&body == &officer || !body.IsActive() || person->isDie) continue;
    if (glm::length(Flat(body.Position() - spot)) < kBodyRoom) return false;
  }
  return true;
}

/// How far the officer can stand from a thief on that spot, stepping back from where he is.
float GunpointFrom(Vec3 thief, const Object& officer) {
  const Vec3 toOfficer = Direction(Flat(officer.Position() - thief));
  const float near = glm::length(Flat(officer.Position() - thief));
  // Never brings the officer closer than he already is: from 0.9 he steps back to 1.6 if nothing
  // is behind him, while from 3 he stays at 3.
  return std::max(near, RoomFrom(thief, toOfficer, kGunpointDistance, officer));
}

/// The thief stays where the player stood, unless a spot near it that he can step to, that no one
/// else stands on, lets the officer hold him from further off.
Vec3 ThiefSpot(Vec3 feet, const Object& officer) {
  constexpr std::array kSteps{0.35f, 0.7f, 1.0f};
  constexpr int kDirections = 8;
  constexpr float kWorthAStep = 0.1f;
  Vec3 best = feet;
  // A spot that someone else occupies starts at -1, so that the first free spot in reach beats it,
  // even one with a gap of 0.
  float bestGap = HasRoom(feet, officer) ? GunpointFrom(feet, officer) : -1;
  for (const float step : kSteps) {
    for (int index = 0; index < kDirections; ++index) {
      const Vec3 way = FromYaw(360.0f * index / kDirections) * kForward;
      const Vec3 spot = feet + way * step;
      // RoomFrom returns the full step only when the way is clear, so anything less means that
      // scenery is in between.
      if (RoomFrom(feet, way, step, officer) < step || !HasRoom(spot, officer)) continue;
      const float gap = GunpointFrom(spot, officer);
      // Small gains do not justify moving the thief: against a gap of 1.2, a spot with 1.25 is
      // passed over and one with 1.35 is taken. Shorter steps come first, so a longer one must
      // beat them by the same margin.
      if (gap > bestGap + kWorthAStep) {
        best = spot;
        bestGap = gap;
      }
    }
  }
  return best;
}

void StandApart(Object& officer, Object& thief) {
  const Vec3 spot = ThiefSpot(thief.Position(), officer);
  const Vec3 toOfficer = Direction(Flat(officer.Position() - spot));
  thief.SetPosition(spot);
  // With the officer exactly above or on the spot there is no direction to push him in, so he
  // stays put.
  if (toOfficer == Vec3(0)) return;
  // Keeps the officer's own height, as the gap is measured on the flat.
  const Vec3 level(spot.x, officer.Position().y, spot.z);
  officer.SetPosition(level + toOfficer * GunpointFrom(spot, officer));
}

}  // namespace

void ShowArrestBy(Object& officer) {
  Object& thief = *Refs().TheifForPoliceMan;
  SeizePlayer();
  // The captor is set before the thief is shown, because the camera's OnEnable already reads it.
  thief.FindInChildren<policemanCam>(Inactive::Include)->PoliceMan = officer;
  ShowInPlayersPlace(thief);
  StandApart(officer, thief);
  // Turning comes after StandApart, since both headings depend on the final positions.
  TurnTowards(officer, thief.Position());
  TurnTowards(thief, officer.Position());
  Refs().policeFeezeSound->Play();
  events::Send("GameOver_Police_OnFoot");
}

void policemanCam::SetCamPosition() {
  // Turns away from straight behind the thief, the best first.
  constexpr std::array kSides{35.0f, -35.0f, 60.0f, -60.0f, 15.0f, -15.0f, 110.0f, -110.0f, 160.0f};
  constexpr float kChestHeight = 1.15f;
  constexpr float kClearance = 0.25f;
  constexpr float kMarginDegrees = 25;
  Physics& physics = Physics::Get();
  const QueryFilter walls{.layers = layers::kScenery};
  const Vec3 thief = Theif->Position() + kUp * kChestHeight;
  const Vec3 captor = PoliceMan->Position() + kUp * kChestHeight;
  const float wanted = glm::length(posOffset);

  Vec3 best = thief;
  float bestRoom = 0;
  for (const float side : kSides) {
    const Ray out{thief, FromYaw(YawOf(thief - captor) + side) * Direction(posOffset)};
    const auto wall = physics.SphereCast(out, kClearance, wanted, walls);
    const float reach = wall ? wall->distance : wanted;
    // A place from which the captor is hidden counts for a third: a full reach of 2.67 drops to
    // 0.89 and loses to an open place at 1. It can still win when nothing better is left.
    const float room = physics.IsBlocked(out.At(reach), captor, walls) ? reach / 3 : reach;
    // Ties keep the earlier side, which makes the order of kSides a ranking.
    if (room <= bestRoom) continue;
    bestRoom = room;
    best = out.At(reach);
  }
  const Vec3 toThief = Direction(thief - best);
  const Vec3 toCaptor = Direction(captor - best);
  // The sum of two unit vectors points midway between them, so both figures sit equally far from
  // the centre of the picture.
  Owner().SetPose(best, LookRotation(toThief + toCaptor));
  // Two figures 40 degrees apart get a field of 65; at 20 degrees the sum of 45 is raised to
  // maxZoomIn, 55 by default.
  Owner().Get<Camera>().fieldOfView =
      std::clamp(AngleBetween(toThief, toCaptor) + kMarginDegrees, maxZoomIn, maxZoomOut);
}

void PistalLookAt::OnAfterFrame() {
  const Vec3 aim = PlayerOrHisCar().Position() - Owner().Position();
  // The quarter turn about x puts the object's up axis where LookRotation would leave its forward
  // axis.
  Owner().SetRotation(LookRotation(aim) * FromEuler({90, 0, 0}));
}

}  // namespace morvane
