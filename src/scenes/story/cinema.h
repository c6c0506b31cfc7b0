#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace morvane {

class Timeline;
class UiImage;
class UiText;

/// Presents the story's scenes. While any of them is under way it has the screen: black bars and
/// subtitles take the place of the HUD, which no touch or key reaches, and the streets are cleared.
class Cinema : public Component {
 public:
  /// Makes one, on a canvas of its own above the panels. What is added to that lies on top.
  static Cinema& Create();

  /// Shows `stage` for as long as the timeline is playing or paused.
  void Present(Timeline& timeline, Object& stage);
  /// Keeps the timeline where it is until the condition holds.
  void Hold(Timeline& timeline, std::function<bool()> until);

  void FadeIn();
  void FadeOut() { isFadingOut_ = true; }
  /// A subtitle, for as long as it takes to read. The speaker may be empty.
  void Say(const std::string& speaker, const std::string& text);
  void ShowLogo();
  /// The black that scenes fade to.
  Handle<UiImage> Curtain() const { return curtain_; }

  void OnAfterFrame() override;

 private:
  struct Showing {
    Handle<Timeline> timeline;
    Handle<Object> stage;
  };

  void TakeScreen(bool isTaken);

  std::vector<Showing> showings_;
  Handle<UiImage> curtain_;
  Handle<Object> frame_;
  Handle<UiText> subtitle_;
  Handle<Object> logo_;
  bool isFadingOut_ = false;
};

}  // namespace morvane
