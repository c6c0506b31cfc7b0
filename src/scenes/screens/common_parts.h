#pragma once

// What both the home screen and the city have.

#include "core/audio_manager.h"
#include "scenes/screens/kit.h"

namespace morvane {

struct LoadingPanel {
  /// It starts hidden.
  Object& root;
  UiImage& bar;
  UiText& message;
};

/// Covers the screen with the title over the night city.
LoadingPanel AddLoadingPanel(Object& parent);

/// A new root object with the interface sounds.
AudioManager& CreateAudioManager();

}  // namespace morvane
