#pragma once

#include "platform/math.h"

namespace morvane {

struct SaveableItems1;

/// At the kerb by which the player starts.
inline constexpr Vec3 kCarStartSpot{-400.6f, 0, 25.3f};
inline constexpr float kCarStartYaw = 90;

void RecordCarPoses(SaveableItems1& record);
/// Brings the car that the player drove last to where he starts, and the others to where he left
/// them.
void RestoreCarPoses(const SaveableItems1& save);

}  // namespace morvane
