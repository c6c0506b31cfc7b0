/*
 * Runs two polling loops that hand questions about the player to worker jobs. One writes its
 * verdict to the PoliceCar on the same object, the other sets isPlayerInHouseRange. Enabling
 * restarts only the first, through Forget; the crime range is measured again only after a new
 * StartCheking.
 */
#include "opponents/distance_cheker.h"

#include "core/level_manager.h"
#include "core/referance_manager.h"
#include "opponents/police_car.h"
#include "opponents/sensing_jobs.h"

namespace morvane {
namespace {

constexpr float kSecondsBetweenJobs = 0.1f;

}  // namespace

void DistanceCheker::StartCheking(Vec3 pos, float metres) {
  CripmePos = pos;
  range = metres;
  // The loop reads the point and range afresh on each pass, so a second call just moves them.
  // While the component is not running the flag stays false, and a later call can still start the
  // loop.
  if (IsRunning() && !std::exchange(startChecking, true)) StartRoutine(CheckCrimeRange());
}

void DistanceCheker::Forget(float seconds) {
  StopRoutine(suspicionCheck_);
  suspicionCheck_ = StartRoutine(CheckSuspicion(seconds));
}

void DistanceCheker::OnDisable() {
  StopAllRoutines();
  startChecking = false;
  isPlayerInHouseRange = false;
}

Routine DistanceCheker::CheckSuspicion(float delay) {
  PoliceCar& car = Owner().Get<PoliceCar>();
  // The job outlives each pass and carries the last verdict into the next; replacing the routine
  // is what forgets it.
  isPlayerDoingSuspecious job;
  co_await Seconds(delay);
  while (true) {
    const bool wasSuspect = job.isPlayerDoneSuspecious;
    // With nobody in sight and nothing remembered, the answer is known.
    if (car.isPlayerInVew || wasSuspect) {
      job.isPlayerInVew = car.isPlayerInVew;
      job.isCrimePointChecked = car.isCrimeChecked;
      job.isPlayerInattackRange = car.isPlayerInattackRange;
      job.crimePosition = car.CrimePos;
      job.ReadLevel();
      co_await RunOnWorker(job);
      if (job.sawAct) Level().isPlayerDoneSuspecious = true;
    }
    car.isPlayerDoingSuspecis = job.isPlayerDoneSuspecious;
    car.startWondring = !job.isPlayerDoneSuspecious;
    if (job.isPlayerDoneSuspecious && !wasSuspect) Level().WarnOfPolice();
    co_await Seconds(kSecondsBetweenJobs);
  }
}

Routine DistanceCheker::CheckCrimeRange() {
  while (true) {
    playerInRange job{
        .CripmePos = CripmePos, .PlayerPos = Refs().FPSplayer->Position(), .range = range};
    co_await RunOnWorker(job);
    isPlayerInHouseRange = job.isPlayerNearHouse;
    co_await Seconds(kSecondsBetweenJobs);
  }
}

}  // namespace morvane
