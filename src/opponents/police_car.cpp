/*
 * Drives a dispatch car, which either makes its round or follows a case. A case begins with
 * SetMembers(): the car drives to the crime, waits there, and returns to its round if nothing is
 * found. A suspect makes it chase, and one inside the robbed house makes it bring an officer.
 * OnFrame() chooses among these from flags every time, so the other methods steer the car by
 * setting flags. Catching the player sets `holdsPlayer_`, which halts the frame work until
 * BribedThePolice() clears it.
 */
#include "opponents/police_car.h"

#include <algorithm>

#include "core/level_manager.h"
#include "core/referance_manager.h"
#include "core/slot_index.h"
#include "core/tags.h"
#include "opponents/distance_cheker.h"
#include "opponents/player_access.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/kits/minimap/map_item.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/scene/clock.h"
#include "platform/scene/random.h"
#include "platform/storage/preferences.h"
#include "platform/ui/ui_image.h"
#include "services/events.h"

namespace morvane {
namespace {

constexpr AreaMask kRoads = MaskOf(kRoadArea);
constexpr AreaMask kAnyGround = kRoads | MaskOf(kWalkableArea);

// Serves both as the distance at which the car counts as arrived and as the range given to the
// DistanceCheker.
constexpr float kCrimeRange = 20;
constexpr float kWaitAtCrime = 10;
constexpr float kSecondsBetweenWarps = 60;
/// Far from anywhere.
constexpr Vec3 kNoCrime{440, 23, 485};
/// A bribe buys the time to get out of sight.
constexpr float kTruceSeconds = 15;
constexpr std::string_view kHitCall = "Hit";
/// Whoever stands in its way on foot is knocked down.
constexpr bool kRunsHimDown = false;
/// How it drives when it is after nobody.
constexpr float kCalmSpeed = 20;
constexpr float kCalmAcceleration = 100;

double Now() {
  return Clock::Get().Time();
}

}  // namespace

void PoliceCar::OnCreate() {
  // The base comes first, as for every Person.
  Pursuer::OnCreate();
  Level().RobberyExecute.Add(*this, [this](int i) { RobberyExecuted(i); });
  Level().ToggleNavMeshObstacle.Add(
      *this, [this](bool areClose) { Owner().Get<NavObstacle>().SetEnabled(areClose); });
}

void PoliceCar::OnStart() {
  // Drawn once for each car, so that they do not all adjust their speed in step.
  timeIntervalManagedSpeed = Random::Get().Float(0.3f, 0.6f);
  nav->SetDestination(PatrolPoint(countwonderPopints));
}

void PoliceCar::OnFrame() {
  if (Level().isPaused || Level().isPlayerNearPawnShop || holdsPlayer_ || IsStalled()) return;
  SetRange(IsOnPatrol() ? patrolRange : searchRange);
  if (IsOnPatrol()) return Patrol();
  Follow();
  // Keeps the mark up to date for as long as it follows, so Patrol() can count points from where
  // the round was broken off.
  lastWonderPoint = countwonderPopints;
}

void PoliceCar::OnAfterFrame() {
  constexpr float kPatrolVolume = 0.2f;
  LeanWithGround();
  AudioSource& siren = Owner().Get<AudioSource>();
  if (Level().IsGameOver) return siren.Stop();
  siren.volume = IsOnPatrol() ? kPatrolVolume : 1;
  // Starts the siren again whenever it has run out, but leaves a muted one alone.
  if (!siren.IsPlaying() && !siren.mute) siren.Play();
}

bool PoliceCar::isPlayerInHouse() const {
  const LevelManager& level = Level();
  // Being in some other house does not count; it has to be the one where the crime is.
  return level.isplayerInHouse && level.PlayerInHouseNumber == level.CrimeInHouseNumber;
}

bool PoliceCar::IsChasing() const {
  return isPlayerDoingSuspecis || Level().isPlayerDoneSuspecious;
}

bool PoliceCar::IsOnPatrol() const {
  // During a bank robbery, a car hidden in the safe place ends the pursuit even while suspicion
  // still stands.
  const bool hasEscaped = Level().isPlayerCarAtSafePlace && Level().isBankRobberyStart;
  return hasEscaped || (startWondring && isCrimeChecked && !IsChasing());
}

void PoliceCar::SetRange(float metres) {
  SphereForm range = std::get<SphereForm>(rangeSensor->GetForm());
  // Called every frame, so an unchanged radius must not rebuild the sensor.
  if (range.radius == metres) return;
  // Shrinking forgets the present sighting and the car's own suspicion; growing keeps them.
  if (metres < range.radius) PlayerNotInview();
  range.radius = metres;
  rangeSensor->SetForm(range);
  // The cone ends inside the range, whose edge is what ends a sighting in the open.
  Owner().Get<FieldOfView>().viewRadius = metres - 1;
}

void PoliceCar::Patrol() {
  constexpr float kNearEnough = 8;
  constexpr int kPointsToRegainRoad = 2;
  ResumeCruising(kCalmSpeed, kCalmAcceleration);
  DriveWithCare(kRunsHimDown);
  nav->stoppingDistance = 0;
  // After a chase the destination is not a patrol point, so this fails and the car sets out for
  // the next point at once.
  if (nav->Destination() == PatrolPoint(countwonderPopints) && !IsWithin(kNearEnough)) return;

  countwonderPopints = (countwonderPopints + 1) % PatrolPointCount();
  nav->SetDestination(PatrolPoint(countwonderPopints));
  ChangeMapIcon(true);
  // Following opened the walkable ground, which the car may need to get back to the street. With 8
  // points and a round broken off at 6, it heads for 7, then for 0, which is (6 + 2) % 8, and from
  // then on keeps to the roads.
  if (countwonderPopints == (lastWonderPoint + kPointsToRegainRoad) % PatrolPointCount()) {
    nav->rules.areas = kRoads;
  }
}

void PoliceCar::Follow() {
  nav->rules.areas = kAnyGround;
  nav->stoppingDistance = 0;
  // ManageSpeed() changes the speed by a step at each call, so this interval also sets how fast it
  // gains or eases off.
  if (timeManagedSpeed < Now()) {
    timeManagedSpeed = Now() + timeIntervalManagedSpeed;
    ManageSpeed();
  }
  const bool isAtCrime = Owner().Get<DistanceCheker>().isPlayerInHouseRange;
  // The house goes before the chase, since the car cannot follow him indoors. Without suspicion it
  // still has to be near the crime.
  if (isPlayerInHouse() && (isAtCrime || IsChasing())) return DropOfficer();
  IsChasing() ? Chase() : CheckCrimePoint();
}

void PoliceCar::Chase() {
  nav->isStopped = false;
  // Cleared as it is read, so one robbery sends the event once and not at every frame.
  if (std::exchange(sendEventBank, false)) events::Send("GP_Bank_Police_CarChasing");
  nav->SetDestination(PlayerOrHisCar().Position());
  ChangeMapIcon(true);
}

void PoliceCar::CheckCrimePoint() {
  // It cannot drive up to a crime that lies deep in a lot.
  constexpr float kEndOfTheWay = 2;
  const bool isThere = glm::distance(Owner().Position(), CrimePos) < kCrimeRange ||
                       (nav->Destination() == CrimePos && IsWithin(kEndOfTheWay));
  if (!isThere && !isCrimeChecked) {
    DriveWithCare(kRunsHimDown);
    nav->SetDestination(CrimePos);
    // Pushed forward on every frame of the drive, so the ten seconds really begin on arrival.
    stopTime = Now() + kWaitAtCrime;
    return ChangeMapIcon(true);
  }
  // Three results: still waiting, it stands; having waited, it closes the crime and starts its
  // round; with the crime already checked but no round begun, it goes on standing.
  const bool hasWaited = stopTime < Now() && !isCrimeChecked;
  nav->isStopped = !hasWaited;
  ChangeMapIcon(hasWaited);
  if (!hasWaited) return;
  isCrimeChecked = true;
  startWondring = true;
  CrimePos = kNoCrime;
}

void PoliceCar::DropOfficer() {
  constexpr float kAtDropPoint = 10;
  constexpr float kPullsUpAt = 6;
  constexpr float kOfficerGivesUpAt = 30;
  Object& officer = *Refs().policeMan;
  const Vec3 dropPoint = Refs().policeCarDestination->Position();
  nav->isStopped = false;
  nav->stoppingDistance = kPullsUpAt;
  // Read before the destination is set below. The frame that first turns the car towards the drop
  // point thus cannot count as an arrival, however near the end of its old path it was.
  const bool hasArrived = nav->Destination() == dropPoint && IsWithin(kAtDropPoint);
  nav->SetDestination(dropPoint);

  // The car pulls up at 6 but counts as arrived from 10, so he gets out before it has quite come
  // to rest.
  if (!officer.IsActive()) return officer.SetActive(hasArrived);
  // One who has only just got out may well be further than that from the back of a large place.
  const bool hasSetOut = glm::distance(officer.Position(), dropPoint) > kAtDropPoint;
  if (hasSetOut && DistanceBetween(officer, *Refs().FPSplayer) > kOfficerGivesUpAt) {
    Level().RecallOfficer();
  }
}

// It is fast from afar and eases off as it closes in, so that it stays on the player's heels.
void PoliceCar::ManageSpeed() {
  // Chasing at a speed of 30, a distance of 20 gives 30 - 30 / 20 = 28.5, and a distance of 100
  // gives 30 + 50 / 100 = 30.5. Below 5 nothing is divided, so a distance of zero does no harm.
  constexpr float kClose = 5;
  constexpr float kFar = 50;
  constexpr float kTopSpeed = 50;
  constexpr float kClosingSpeed = 10;
  float& speed = nav->speed;
  float& acceleration = nav->acceleration;
  const float distance = DistanceBetween(Owner(), PlayerOrHisCar());
  if (!IsChasing()) {
    speed = kCalmSpeed;
    acceleration = kCalmAcceleration;
  } else if (distance < kClose) {
    speed = std::clamp(speed, 15.0f, 25.0f);
    acceleration = std::clamp(acceleration, 15.0f, 30.0f);
  } else if (distance < kFar) {
    speed = std::clamp(speed - speed / distance, 15.0f, 35.0f);
    acceleration = std::clamp(acceleration - acceleration / distance, 15.0f, 50.0f);
    // Cuts the present motion to 10 at each update while keeping its direction; the agent then
    // speeds up again from there.
    nav->velocity = Direction(nav->velocity) * kClosingSpeed;
  } else {
    speed = std::clamp(speed + kTopSpeed / distance, 10.0f, kTopSpeed);
    acceleration = std::clamp(acceleration + 150 / distance, 10.0f, kTopSpeed + 100);
  }
}

void PoliceCar::SetMembers(Vec3 pos) {
  Owner().Get<DistanceCheker>().StartCheking(pos, kCrimeRange);
  CrimePos = pos;
  // This is what takes the car off its round, as IsOnPatrol() asks for a checked crime.
  isCrimeChecked = false;
  stopTime = Now() + kWaitAtCrime;
  nav->ResetPath();
}

// Gives the car the crime in any case, unless it is not running, and then tries to bring it
// nearer. False means that it was not moved, not that it refused the case.
bool PoliceCar::Teliport(Vec3 crimePos, Vec3 teleposrt) {
  if (!IsRunning()) return false;
  SetMembers(crimePos);
  // A car that has the player in view or near him must not vanish from there.
  if (isPlayerInVew || isPlayerInattackRange || isPlayerInChaseRange || holdsPlayer_) return false;
  const Vec3 here = Owner().Position();
  // The jump must be shorter than the way to the crime: with the crime 120 away, a spot at 80 will
  // do and one at 130 will not.
  if (glm::distance(here, teleposrt) >= glm::distance(here, crimePos)) return false;
  if (wrapTime > Now()) return false;
  // Set before the attempt, so a warp that fails uses up the minute too.
  wrapTime = Now() + kSecondsBetweenWarps;
  return nav->Warp(teleposrt);
}

void PoliceCar::ChangeMapIcon(bool isDriving) {
  MapItem& item = Owner().Get<MapItem>();
  if (item.Icon()) item.Icon()->picture = isDriving ? policeArrow : policeDot;
}

void PoliceCar::PlayerInview() {
  // Has to come before the flag is set, so that the warning is given for a new sighting alone.
  if (!isPlayerInVew) Level().WarnOfPolice();
  isPlayerInVew = true;
  isPlayerInChaseRange = true;
}

void PoliceCar::PlayerNotInview() {
  isPlayerInVew = false;
  isPlayerInChaseRange = false;
  // Clears the car's own suspicion. The level's remains, and with it the chase, until CloseCase().
  isPlayerDoingSuspecis = false;
}

bool PoliceCar::CanCatch() const {
  const LevelManager& level = Level();
  // Also refuses while it already holds him and during the truce that a bribe has bought.
  return !level.isPlayerInCar && level.isPlayerAlive && !level.isPaused && !holdsPlayer_ &&
         Now() >= truceEnd_;
}

void PoliceCar::OnTriggerEnter(Collider& other) {
  constexpr float kSecondsToBribe = 1;
  constexpr float kKnocksDownAbove = 5;
  if (!other.Owner().HasTag(tags::kNpcDetection) || !CanCatch() || isPlayerInHouse()) return;
  // Above a speed of 5 the touch knocks him down; slower, it is a plain arrest with a shorter
  // wait.
  glm::length(nav->velocity) > kKnocksDownAbove ? KnockDown() : Catch(kSecondsToBribe);
}

void PoliceCar::OnCollisionEnter(const Collision& collision) {
  if (!collision.object.HasTag(tags::kPlayer)) return;
  if (Level().isPlayerInCar) {
    // On its round it may run into a car that stands, such as one just out of the paint garage.
    if (IsOnPatrol() && !IsDrivenInto(collision)) return;
    return TakeRam();
  }
  if (CanCatch()) KnockDown();
}

bool PoliceCar::IsDrivenInto(const Collision& collision) const {
  constexpr float kRammingSpeed = 1;
  // Adding the car's own velocity leaves the player's. If the police drive at 10 into a standing
  // car, the relative -10 and their 10 make 0, which is no ramming; a player coming at 5 gives 5,
  // which is.
  const Vec3 hisVelocity = collision.relativeVelocity + nav->velocity;
  const Vec3 towardsIt = Direction(Owner().Position() - collision.object.Position());
  return glm::dot(hisVelocity, towardsIt) > kRammingSpeed;
}

void PoliceCar::Catch(float secondsToBribe) {
  // Set first, as it stops OnFrame() and makes CanCatch() refuse another touch before Hit() has
  // run.
  holdsPlayer_ = true;
  StopDead();
  SeizePlayer();
  ShowInPlayersPlace(*Refs().TheifForCarHit);
  TurnTowards(*Refs().TheifForCarHit, Owner().Position());
  _camera->Owner().SetActive(true);
  CallLater(kHitCall, secondsToBribe, [this] { Hit(); });
}

void PoliceCar::KnockDown() {
  constexpr float kSecondsToBribe = 4;
  Catch(kSecondsToBribe);
  Level().isPlayerAlive = false;
  Level().CallTogglePause(true);
  Refs().TheifForCarHit->Get<Animator>().SetTrigger("Hit");
  // BribedThePolice() switches this animator on again.
  Owner().Get<Animator>().SetEnabled(false);
}

void PoliceCar::Hit() {
  Level().ShowPoliceBribePanel();
  events::Send("GameOver_PoliceHit_ByCar");
}

void PoliceCar::TakeRam() {
  constexpr float kRecoverySeconds = 0.5f;
  if (!CountRam()) return;
  LevelManager& level = Level();
  // Both flags are set: the car's own falls when it loses sight of him, while the level's keeps
  // IsChasing() true after that.
  level.isPlayerDoneSuspecious = true;
  isPlayerDoingSuspecis = true;
  // Gives the car its pace back half a second after the blow. ManageSpeed() goes on from this 25.
  CallLater("MakeSpeedFull", kRecoverySeconds, [this] {
    nav->speed = 25;
    nav->angularSpeed = 720;
  });
  if (!IsWrecked()) return;

  level.isPlayerAlive = false;
  if (level.isBankRobberyStart || level.isPlayerInBankRange) {
    // Stored under the current slot's name, so each saved game keeps its own.
    Preferences::Get().Set(CurrentSlot() + "isDeathByBank", 1);
  }
  level.ShowGameOverPannel();
}

// Forgets the player but leaves an unchecked crime open, so a car on a case still goes there.
// CloseCase() drops the case and the level's suspicion as well.
void PoliceCar::StandDown(float lookAwaySeconds) {
  PlayerNotInview();
  startWondring = true;
  Owner().Get<DistanceCheker>().Forget(lookAwaySeconds);
}

void PoliceCar::CloseCase(float lookAwaySeconds) {
  StandDown(lookAwaySeconds);
  isPlayerInattackRange = false;
  isCrimeChecked = true;
  Level().isPlayerDoneSuspecious = false;
}

void PoliceCar::BribedThePolice() {
  CloseCase(kTruceSeconds);
  // A "Hit" still pending would open the bribe panel again after he has paid.
  CancelCalls(kHitCall);
  holdsPlayer_ = false;
  // The same 15 seconds are given to the DistanceCheker through CloseCase(), so neither touch nor
  // range brings him back into trouble at once.
  truceEnd_ = Now() + kTruceSeconds;
  _camera->Owner().SetActive(false);
  Owner().Get<Animator>().SetEnabled(true);
  Level().RecallOfficer();
}

void PoliceCar::RobberyExecuted(int i) {
  CloseCase(0);
  // Robbery 0 arms the event that Chase() sends when the pursuit begins.
  if (i == 0) sendEventBank = true;
}

}  // namespace morvane
