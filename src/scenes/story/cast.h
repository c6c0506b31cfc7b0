#pragma once

// The people, cars and things of the story's scenes. data/story/README.md describes their entries.

#include <set>
#include <string>

#include "platform/scene/object.h"
#include "platform/storage/data_file.h"

namespace morvane {

struct City;
class People;

/// The state in which an actor stands about, and from which he talks and walks on cue.
inline constexpr std::string_view kIdleState = "Idle";
inline constexpr std::string_view kTalkState = "Talk";

// The doors of a car of the cast.
inline constexpr std::string_view kDriversDoor = "frontLeft";
inline constexpr std::string_view kFrontPassengersDoor = "frontRight";
inline constexpr std::string_view kRearPassengersDoor = "rearRight";

/// Adds a person who can also play those clips, as states named like them.
Object& AddActor(Object& parent, std::string name, std::string_view look, const DataNode& entry,
                 People& people, const std::set<std::string>& clips);

/// Adds an object with a child for each model of the entry. If there are several, they are hidden.
Object& AddStageCar(Object& parent, std::string name, const DataNode& entry, People& people);

}  // namespace morvane
