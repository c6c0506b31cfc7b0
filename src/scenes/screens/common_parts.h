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

/// Shows money being counted up. It starts hidden. Children: the sign, the amount.
Object& AddMoneyCount(Object& parent, std::string name);

/// A new root object with the interface sounds.
AudioManager& CreateAudioManager();

}  // namespace morvane
