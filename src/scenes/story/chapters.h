#pragma once

// The parts of AddStory, and what they share.

#include <functional>

#include "scenes/city/city.h"
#include "scenes/story/staged_scene.h"

namespace morvane {

class AudioSource;

void AddOpening(const City& city, const Studio& studio);
void AddFamilyChapters(const City& city, const Studio& studio);
/// `familyAtHome` holds the wife and the kid at both houses.
void AddKidnapChapter(const City& city, const Studio& studio, Object& familyAtHome);

/// Adds someone who stands about in the city, as an entry with "place", "look", "put", "facing"
/// and "play" says.
Object& AddBystander(const Studio& studio, Object& parent, std::string name, const DataNode& entry);
/// Adds a hidden column of rising sparks, as an entry with "place" and "put" says.
Object& AddBeacon(const Studio& studio, Object& parent, std::string name, const DataNode& entry);
AudioSource& AddTypingVoice(Object& writer);
/// Has the actor gesture for as long as the condition holds.
void TalkWhile(Object& actor, std::function<bool()> isSpeaking);
/// Saves at a scene's end, except in a challenge run.
void SaveStory();

}  // namespace morvane
