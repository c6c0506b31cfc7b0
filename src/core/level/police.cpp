/*
 * Runs a police response from the report to the end of the chase, and the bribe that can settle an
 * arrest. A report cancels earlier dispatches and starts startPolice, which hints, waits, then
 * places the cars and the officer. From then on ArmStandDown, run after every frame, keeps timers
 * pending that call the chase off. Bodies in the street are counted here as well, so that
 * pedistrinKilled holds until the last is cleared.
 */
#include "core/level_manager.h"
#include "core/referance_manager.h"
#include "opponents/pedestrians.h"
#include "opponents/police_car.h"
#include "opponents/police_man.h"
#include "opponents/sensing_jobs.h"
#include "platform/scene/random.h"
#include "platform/storage/preferences.h"

namespace morvane {
namespace {

constexpr int kPoliceAboutHint = 16;
constexpr std::string_view kCheckCall = "OffPolice";
constexpr std::string_view kGiveUpCall = "OffPolice360";

/// In the order of a place's police points.
std::array<PoliceCar*, 2> DispatchCars() {
  // PoliceCar2 comes first, to match points[0] of CrimeNearPoints. Swapping the two would send
  // each car to the other's point.
  return {&Refs().PoliceCar2->Get<PoliceCar>(), &Refs().PoliceCar->Get<PoliceCar>()};
}

}  // namespace

void LevelManager::CallTheCop(Vec3 pos) {
  constexpr float kSoonest = 140;
  constexpr float kLatest = 200;
  CancelDispatches();
  Dispatch(pos, Random::Get().Float(kSoonest, kLatest), PlayerInHouseNumber);
}

void LevelManager::CallPoliceImidiatly(Vec3 pos, std::chrono::seconds time) {
  constexpr float kSpread = 30;
  const auto latest = static_cast<float>(time.count());
  CancelDispatches();
  // With 100 seconds the wait falls between 70 and 100. At 30 or less it is exactly that time,
  // which keeps the lower bound from going below zero.
  Dispatch(pos, latest > kSpread ? Random::Get().Float(latest - kSpread, latest) : latest,
           PlayerInHouseNumber);
}

void LevelManager::CallPoliceImidiatly(Vec3 pos, PoliceHouse houseNumber) {
  CancelDispatches();
  Dispatch(pos, 0, static_cast<int>(houseNumber));
}

void LevelManager::WarnOfPolice() {
  ShowInstruction(kPoliceAboutHint);
}

void LevelManager::Dispatch(Vec3 pos, float wait, int houseNumber) {
  police_.dispatches.push_back(StartRoutine(startPolice(pos, wait, houseNumber)));
}

void LevelManager::CancelDispatches() {
  // The list is emptied before the routines are stopped, so the next report starts with a fresh
  // one.
  for (const RoutineId dispatch : std::exchange(police_.dispatches, {})) StopRoutine(dispatch);
}

// Null when the player's place number lies beyond the table, so callers must check before use.
CrimeNearPoints* LevelManager::CurrentCrimePoints() {
  const bool isKnown = PlayerInHouseNumber < std::ssize(HouseCrimePoints);
  return isKnown ? &HouseCrimePoints.at(PlayerInHouseNumber) : nullptr;
}

// Waits 2 seconds, shows the hint, then waits `wait` seconds unless this place has seen a crime
// before. An officer within 20 units of the player stays where he is; one farther off is hidden
// now and set down beside the car's destination later.
Routine LevelManager::startPolice(Vec3 pos, float wait, int houseNumber) {
  constexpr float kOfficerStaysWithin = 20;
  constexpr float kSecondsToHint = 2;
  constexpr Vec3 kBesideTheCar{2, 0, 2};
  const ReferanceManager& refs = Refs();
  Object& officer = *refs.policeMan;
  if (glm::distance(officer.Position(), refs.FPSplayer->Position()) > kOfficerStaysWithin) {
    officer.SetActive(false);
  }
  // Taken before the waits, so it speaks of the place where the player was when the report came
  // in.
  const bool isRepeated = CurrentCrimePoints() && CurrentCrimePoints()->isCrimeOccordBefore;
  co_await Seconds(kSecondsToHint);
  WarnOfPolice();
  if (!isRepeated) co_await Seconds(wait);

  refs.policeLight->SetActive(false);
  isPoliceFollowing = true;
  CrimeInHouseNumber = houseNumber;
  if (!officer.IsActive())
    officer.SetPosition(refs.policeCarDestination->Position() + kBesideTheCar);
  const auto cars = DispatchCars();
  for (PoliceCar* car : cars) car->CrimePos = pos;

  // Looked up again, because the player may have moved on during the wait. Outside the known
  // places the chase is on and the cars know the crime position, but they are not moved to a
  // police point.
  CrimeNearPoints* place = CurrentCrimePoints();
  if (!place) co_return;
  for (std::size_t index = 0; index < cars.size(); ++index) {
    cars[index]->Teliport(pos, place->points[index]);
  }
  officer.Get<PoliceMan>().lookUpPos = refs.FPSplayer->Position();
  place->isCrimeOccordBefore = true;
}

void LevelManager::RecallOfficer() {
  Refs().policeMan->SetActive(false);
  Refs().policeMan->SetPosition(Refs().policeCarDestination->Position());
}

// Called after every frame, so it arms a timer only if none is pending; otherwise the delays would
// start over each frame and never run out. A check that finds the player still in range is thus
// armed again for another 25 seconds.
void LevelManager::ArmStandDown() {
  constexpr float kSecondsBetweenChecks = 25;
  constexpr float kLongestChase = 360;
  if (!isPlayerDoneSuspecious || isBankRobberyStart) return;
  if (!IsCallPending(kCheckCall)) {
    CallLater(kCheckCall, kSecondsBetweenChecks, [this] { OffPolice(); });
  }
  if (!IsCallPending(kGiveUpCall)) {
    CallLater(kGiveUpCall, kLongestChase, [this] { OffPolice360(); });
  }
}

void LevelManager::OffPolice() {
  if (std::ranges::any_of(DispatchCars(), &PoliceCar::isPlayerInChaseRange)) return;
  // Without this, the 360-second call from this chase would still be pending and could end a later
  // chase early.
  CancelCalls(kGiveUpCall);
  OffThePolice();
}

void LevelManager::OffPolice360() {
  CancelCalls(kCheckCall);
  OffThePolice();
}

void LevelManager::OffThePolice() {
  isPlayerDoneSuspecious = false;
  isPoliceFollowing = false;
  for (PoliceCar* car : DispatchCars()) car->StandDown();
  // An arrest that has begun is seen through.
  if (!Refs().TheifForPoliceMan->IsActive()) RecallOfficer();
}

// Never returns, and reports the result once a second even if it is unchanged. The job lives in
// the coroutine's frame, so it outlasts the wait for the worker that fills it in.
Routine LevelManager::CheckForPoliceCarDistanceJob() {
  constexpr float kTooClose = 4;
  const auto [second, first] = DispatchCars();
  while (true) {
    SumallerDistanceOftwoObjects job{.positionA = first->Owner().Position(),
                                     .positionB = second->Owner().Position(),
                                     .checkingDistance = kTooClose};
    co_await RunOnWorker(job);
    isPoliceCarsAreClose = job.areClose;
    CallToggleNavMeshObstacle(isPoliceCarsAreClose);
    co_await Seconds(1);
  }
}

void LevelManager::ShowPoliceBribePanel() {
  if (IsGameOver) return;
  hileInstrucetionpanel();
  CallTogglePause(true);
  ToggleUi(false);
  ClosePanelsOfPlay();
  MuteAllSounds();
  Refs().policeBribePannel->SetActive(true);
}

void LevelManager::BribePoliceWithCash() {
  PlayClick();
  // Exactly 500 is enough and leaves 0. With less, the bribe panel stays up behind the notice.
  if (totalMoney < kBribe) return Refs().InsufitientMoneyGlobal->SetActive(true);
  ReleaseForBribe();
  totalMoney -= kBribe;
  Preferences::Get().Set("TotalPlayerMoney", totalMoney);
  UpdateMoney();
}

// Undoes what ShowPoliceBribePanel set up: pause, HUD and sound. It takes no money, so it serves
// the cash and the video bribe alike.
void LevelManager::ReleaseForBribe() {
  const ReferanceManager& refs = Refs();
  isPlayerAlive = true;
  for (PoliceCar* car : DispatchCars()) car->BribedThePolice();
  refs.TheifForCarHit->SetActive(false);
  refs.TheifForPoliceMan->SetActive(false);
  CallTogglePause(false);
  ToggleUi(true);
  UnMuteAllSounds();
  refs.policeBribePannel->SetActive(false);
}

void LevelManager::RefuseBribe() {
  Refs().policeBribePannel->SetActive(false);
  ShowGameOverPannel();
}

void LevelManager::PedestrianKilled(Object& go, float disAppiarTime) {
  StartRoutine(PlaceTheCharactor(go, disAppiarTime));
  pedistrinKilledPos = go.Position();
  pedistrinKilled = true;
  ++police_.countforped;
}

Routine LevelManager::PlaceTheCharactor(Handle<Object> go, float seconds) {
  constexpr float kSecondsAway = 10;
  co_await Seconds(seconds);
  // With two bodies, clearing the first leaves a count of 1 and the flag stays set; clearing the
  // second brings it to 0 and drops it.
  pedistrinKilled = --police_.countforped > 0;
  go->SetActive(false);
  go->SetLocalPosition(go->Get<newPedestrians>().curpos);
  go->SetLocalRotation({});
  co_await Seconds(kSecondsAway);
  go->SetActive(true);
}

}  // namespace morvane
