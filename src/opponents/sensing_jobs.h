#pragma once

// The police's tests of distance. Each is a plain value, filled on the main thread and run on a
// worker.

#include <memory>

#include "platform/math.h"
#include "platform/scene/jobs.h"
#include "platform/scene/routine.h"

namespace morvane {

/// Whether a police car has reason to be after the player.
struct isPlayerDoingSuspecious {
  bool isPlayerInVew = false;
  bool isCrimePointChecked = true;
  bool isPlayerInattackRange = false;
  Vec3 crimePosition;
  Vec3 playerPosition;
  bool isPickingLock = false;
  bool holdsLargeItem = false;
  bool isBodyInStreet = false;
  Vec3 bodyPosition;

  /// The car's memory: it stays convinced until it has checked its crime point and lost him.
  bool isPlayerDoneSuspecious = false;
  /// Whether this very run caught him at something.
  bool sawAct = false;

  /// Copies where the player is and what he is doing.
  void ReadLevel();
  void Execute();
};

struct playerInRange {
  Vec3 CripmePos;
  Vec3 PlayerPos;
  float range = 0;

  float PDIStance = 0;
  bool isPlayerNearHouse = false;

  void Execute();
};

/// Whether the two dispatch cars are in each other's way.
struct SumallerDistanceOftwoObjects {
  Vec3 positionA;
  Vec3 positionB;
  float checkingDistance = 0;

  bool areClose = false;

  void Execute();
};

/// `co_await RunOnWorker(job)` leaves the results in `job`. The worker has a copy, so the waiting
/// routine may be stopped at any time.
template <class Record>
Routine RunOnWorker(Record& record) {
  const auto copy = std::make_shared<Record>(record);
  const Job job = Jobs::Get().Schedule([copy] { copy->Execute(); });
  co_await Until([job] { return job.IsDone(); });
  job.Complete();
  record = *copy;
}

}  // namespace morvane
