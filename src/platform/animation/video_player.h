#pragma once

#include "platform/scene/event.h"
#include "platform/scene/template.h"

namespace morvane {

/// Plays a film that is acted out in the engine. Its reel is a template with a Timeline on its
/// root, and with its own cast and a camera deeper than the game's; a copy of it exists, below
/// this object, only from Prepare until the film ends or is stopped.
class VideoPlayer : public Component {
 public:
  explicit VideoPlayer(Template film) : reel(std::move(film)) {}

  Template reel;
  /// Raised when the film has played to its end.
  Event<> endReached;

  /// Builds the reel ahead of time, hidden.
  void Prepare();
  void Play();
  void Stop();
  bool IsPlaying() const;

  void OnDisable() override { Stop(); }

 private:
  Handle<Object> copy_;
};

}  // namespace morvane
