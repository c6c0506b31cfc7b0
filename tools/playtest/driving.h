#pragma once

#include "playtest/destination.h"
#include "playtest/session.h"

namespace morvane::playtest {

/// Drives the player's car there by its pedals and arrows, and stops. It keeps to the middle of the
/// road, between the two streams of traffic, and leaves the road only for what is not a place.
/// Throws Failure when he is on foot or gets stuck.
void DriveTo(Session& session, const Destination& destination);

/// Where a car that is sent there stands, and the way that the road runs.
Ray ParkingFor(const Destination& destination);

}  // namespace morvane::playtest
