#pragma once

#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

namespace morvane {

class UiImage;

/// Waits half a second, for the loading panel to be seen, then loads the scene in the background
/// with its progress on the bar, and changes to it.
Routine LoadSceneBehindBar(int scene, Handle<UiImage> bar);

}  // namespace morvane
