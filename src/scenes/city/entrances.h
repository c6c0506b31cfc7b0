#pragma once

#include "platform/scene/template.h"

namespace morvane {

struct Building;
struct City;
struct Place;

/// The buttons of the lock view, the doors' sounds, and the player's guard against falling.
void AddEntranceParts(const City& city);

/// Makes a building's doors, cupboards, drawers and safes work. A house's outer doors are locked.
void AddWorkingLeaves(const Building& building, bool locksOuterDoors);

/// Adds the zones that tell the level when the player is near a place and inside it, and has a
/// house's interior streamed.
void AddEntryZones(const Place& place, const Building& building, Template interior);

}  // namespace morvane
