#pragma once

#include <string>

#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

namespace morvane {

class AudioSource;
class UiText;

inline constexpr float kUsualTypingInterval = 0.048f;

/// Writes `text` into the field, a character every `interval` seconds of game time at any frame
/// rate. The voice, if there is one, sounds meanwhile.
Routine TypeOut(std::string text, Handle<UiText> field, float interval, Handle<AudioSource> voice);

bool IsBlank(const std::string& line);

}  // namespace morvane
