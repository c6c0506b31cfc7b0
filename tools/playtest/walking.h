#pragma once

// Playing on foot, through the joystick, the look pad and the buttons. Each of these throws
// Failure when it cannot be done.

#include "platform/math.h"
#include "playtest/session.h"

namespace morvane {
class Object;
}

namespace morvane::playtest {

/// False in a car, and while a panel or a scene has the screen.
bool HasWalkingControls();

/// Goes as near to the point as one can stand, round cars and people, and opens the doors that are
/// in the way. It also ends, near the goal, when the game takes the controls away.
void WalkTo(Session& session, Vec3 goal);
/// Only the first metres of that walk.
void WalkTowards(Session& session, Vec3 goal, float metres);
void LookAt(Session& session, Vec3 point);
/// Walks into reach of a usable object, aims, and presses use.
void Use(Session& session, Object& target);
/// Whether he can walk to somewhere from which the use ray finds it, as things stand now.
bool CanReach(const Object& target);
/// Where someone who heads for the point ends up.
Vec3 StandingPlaceNear(Vec3 point);

}  // namespace morvane::playtest
