#pragma once

// For a scene that leads into the city, such as an intro film. No shipped scene does.

#include "platform/scene/component.h"

namespace morvane {

class VideoPlayer;

/// Loads the city behind a film, and changes to it when the film ends.
class loadScene : public Component {
 public:
  explicit loadScene(VideoPlayer& player);

  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

 private:
  void endVideo();

  Handle<VideoPlayer> videoPlayer;
  bool hasEnded_ = false;
};

/// Changes to the city after ten seconds.
class loadNext : public Component {
 public:
  void OnStart() override { StartRoutine(CountAndLoad()); }

 private:
  Routine CountAndLoad();
};

}  // namespace morvane
