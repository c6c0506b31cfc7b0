#pragma once

namespace morvane {

struct SaveableItems1;

void RecordCarPoses(SaveableItems1& record);
/// Brings the car that the player drove last to where he starts, and the others to where he left
/// them.
void RestoreCarPoses(const SaveableItems1& save);

}  // namespace morvane
