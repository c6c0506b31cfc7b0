#pragma once

namespace morvane {

struct City;

/// The thief on foot, with his controls.
void AddPlayer(const City& city);
/// His three cars, with their camera and controls.
void AddPlayerCars(const City& city);

}  // namespace morvane
