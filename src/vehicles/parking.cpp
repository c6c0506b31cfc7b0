/*
 * Saves the poses of the cars and puts them back, both through one table that maps a car's number
 * to its fields in the record. After a restore the current car is moved to the starting place, and
 * cars too close to it are shifted behind it.
 */
#include "vehicles/parking.h"

#include <array>

#include "core/level_manager.h"
#include "core/referance_manager.h"
#include "core/save_record.h"
#include "platform/storage/preferences.h"

namespace morvane {
namespace {

struct PoseMembers {
  Vec3 SaveableItems1::* position;
  Quat SaveableItems1::* rotation;
};

// The rows follow the car numbers. A car added without a row would get null member pointers, which
// must not be applied to a record.
constexpr std::array<PoseMembers, kCarCount> kSavedPoses{{
    {&SaveableItems1::playerCarPosition, &SaveableItems1::playerCarPRotation},
    {&SaveableItems1::offroadTruckPosition, &SaveableItems1::offroadTruckRotation},
    {&SaveableItems1::sportsCarPosition, &SaveableItems1::sportsCarRotation},
}};

void ParkAtStart(Object& car) {
  constexpr Vec3 kHouseSpot{-178.12f, 6.3f, -431.49f};
  if (Level().IshouseBaught) return car.SetPose(kHouseSpot, FromYaw(180));
  car.SetPose(kCarStartSpot, FromYaw(kCarStartYaw));
}

/// A car that was left on the starting spot moves back along the kerb.
void MakeRoomFor(const Object& current) {
  constexpr float kBayLength = 6;
  float baysBack = 0;
  for (const Handle<Object> car : Refs().cars) {
    const float distance = glm::distance(car->Position(), current.Position());
    // The reach grows with each car moved, as the bays fill up. A car 3 units away goes 6 back;
    // after it, one 8 units away is within 12 and goes 12 back.
    if (car.OrNull() == &current || distance >= kBayLength * (baysBack + 1)) continue;
    car->SetPose(current.PointToWorld(-kForward * kBayLength * ++baysBack), current.Rotation());
  }
}

}  // namespace

void RecordCarPoses(SaveableItems1& record) {
  for (int number = 0; number < kCarCount; ++number) {
    const Object& car = *Refs().cars.at(number);
    record.*kSavedPoses[number].position = car.Position();
    record.*kSavedPoses[number].rotation = car.Rotation();
  }
}

void RestoreCarPoses(const SaveableItems1& save) {
  const ReferanceManager& refs = Refs();
  const std::array isBlownUp{refs.car_1_Blast, refs.car_2_Blast, refs.car_3_Blast};
  const bool knowsSportsCar = Preferences::Get().Int("SportsCarSave") == 1;
  for (int number = 0; number < kCarCount; ++number) {
    Object& car = *refs.cars.at(number);
    car.SetActive(!isBlownUp[number]);
    // Without the preference the sports car keeps the pose that it already has.
    if (number == kSportsCar && !knowsSportsCar) continue;
    car.SetPose(save.*kSavedPoses[number].position, save.*kSavedPoses[number].rotation);
  }
  Object& current = *refs.cars.at(Level().Currentcarnumber);
  // Parking comes after the loop, which would otherwise put the saved pose back, and before
  // MakeRoomFor, which measures from the new place.
  ParkAtStart(current);
  MakeRoomFor(current);
}

}  // namespace morvane
